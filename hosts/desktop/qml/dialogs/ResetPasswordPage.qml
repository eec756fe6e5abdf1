import QtQuick

FormPage {
    id: reset

    icon: "vpn_key"
    title: qsTrId("dialogs.resetTitle")
    text: qsTrId("dialogs.resetText")

    FormField {
        path: reset.path + "/Email"
        icon: "email"
        placeholder: qsTrId("dialogs.email")
        inputMethodHints: Qt.ImhEmailCharactersOnly
        onAccepted: confirm.node.click()
    }
    Outcome { page: reset }
    BigButton { id: confirm; page: reset; text: qsTrId("dialogs.sendLink") }
    TextButton {
        anchors.horizontalCenter: parent.horizontalCenter
        path: reset.path + "/ToLogin"
        text: qsTrId("dialogs.backToSignIn")
    }
}
