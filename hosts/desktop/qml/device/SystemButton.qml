import QtQuick
import "../controls"

// A button of the simulated phone, not of the app: no scene object stands behind it.
Rectangle {
    id: button

    property alias text: label.text
    property bool primary: false
    signal clicked()

    width: parent.width
    height: 48
    radius: 14
    color: primary ? Theme.accent : Theme.outline
    opacity: area.pressed ? 0.7 : 1
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    Behavior on opacity { NumberAnimation { duration: Theme.quick } }

    Label {
        id: label
        anchors.centerIn: parent
        color: button.primary ? Theme.textOnAccent : Theme.text
        font.weight: Font.DemiBold
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
