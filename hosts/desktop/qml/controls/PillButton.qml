import QtQuick
import "."

SceneButton {
    id: button

    property string text
    property string icon
    // Filled with the accent colour.
    property bool primary: false
    readonly property color ink: primary ? Theme.textOnAccent : Theme.text

    description: text
    implicitWidth: content.implicitWidth + 40
    implicitHeight: 50

    Panel {
        anchors.fill: parent
        radius: height / 2
        color: button.primary ? Theme.accent : Theme.glass
        opacity: button.node.interactable ? 1 : 0.45

        Behavior on opacity { NumberAnimation { duration: Theme.quick } }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: button.icon
                size: 20
                color: button.ink
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                color: button.ink
                font.weight: Font.DemiBold
            }
        }
    }
}
