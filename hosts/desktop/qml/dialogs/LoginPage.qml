import QtQuick

FormPage {
    id: login

    icon: "blur_on"
    title: qsTrId("dialogs.loginTitle")
    text: qsTrId("dialogs.loginText")

    Column {
        width: parent.width
        spacing: 10

        FormField { path: login.path + "/Username"; icon: "person"; onAccepted: confirm.node.click() }
        FormField {
            path: login.path + "/Password"
            icon: "lock"
            placeholder: qsTrId("dialogs.password")
            revealable: true
            onAccepted: confirm.node.click()
        }
    }
    Outcome { page: login }
    BigButton { id: confirm; page: login; text: qsTrId("dialogs.signIn") }
    TextButton {
        anchors.horizontalCenter: parent.horizontalCenter
        path: login.path + "/ToReset"
        text: qsTrId("dialogs.forgotPassword")
    }
    OtherWays {
        page: login
        linkName: "ToRegister"
        question: qsTrId("dialogs.noAccount")
        linkText: qsTrId("dialogs.createAccount")
    }
}
