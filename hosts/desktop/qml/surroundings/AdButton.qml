import QtQuick
import "../controls"

SceneButton {
    id: button

    width: label.width + 28
    fadeDuration: Theme.steady
    description: node.text

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 38
        radius: height / 2
        color: Theme.outline
    }
    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 200)
        text: button.node.text
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 15
        font.weight: Font.Medium
    }
}
