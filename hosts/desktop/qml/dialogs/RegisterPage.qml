import QtQuick

FormPage {
    id: register

    icon: "person_add"
    title: qsTrId("dialogs.registerTitle")
    text: qsTrId("dialogs.registerText")

    Column {
        width: parent.width
        spacing: 10

        FormField {
            path: register.path + "/Username"
            icon: "person"
            placeholder: qsTrId("dialogs.username")
            onAccepted: confirm.node.click()
        }
        FormField {
            path: register.path + "/Email"
            icon: "email"
            placeholder: qsTrId("dialogs.email")
            inputMethodHints: Qt.ImhEmailCharactersOnly
            onAccepted: confirm.node.click()
        }
        FormField {
            path: register.path + "/Password"
            icon: "lock"
            placeholder: qsTrId("dialogs.password")
            revealable: true
            onAccepted: confirm.node.click()
        }
    }
    Outcome { page: register }
    BigButton { id: confirm; page: register; text: qsTrId("dialogs.createAccount") }
    OtherWays {
        page: register
        linkName: "ToLogin"
        question: qsTrId("dialogs.haveAccount")
        linkText: qsTrId("dialogs.signIn")
    }
}
