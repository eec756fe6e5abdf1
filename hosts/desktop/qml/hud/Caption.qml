import QtQuick
import "../controls"

// One centred line on a dark ground. Presses go through it to the world.
Rectangle {
    property alias text: label.text
    property real maxWidth: parent.width - 2 * Theme.margin

    anchors.horizontalCenter: parent.horizontalCenter
    width: label.width + 36
    height: 40
    radius: height / 2
    color: Theme.glass
    border.color: Theme.outline
    visible: opacity > 0 && text !== ""

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.maxWidth - 36)
        elide: Text.ElideRight
        maximumLineCount: 1
        font.weight: Font.DemiBold
    }
}
