import QtQuick
import Vantle
import "../controls"

SceneItem {
    id: modal

    path: "Modal"
    shown: node.state === "Show"
    fadeDuration: Theme.steady

    SceneNode { id: title; path: "Modal/Title" }
    SceneNode { id: message; path: "Modal/Message" }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.background, 0.65)

        MouseArea { anchors.fill: parent }
    }
    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        height: content.height + 44
        color: Theme.surface
        scale: modal.shown ? 1 : 0.9

        Behavior on scale { NumberAnimation { duration: Theme.steady; easing.type: Easing.OutCubic } }

        Column {
            id: content
            x: 20
            y: 24
            width: parent.width - 40

            Paragraph { heading: true; font.pixelSize: 20; text: title.text }
            // The line break at its end is the gap above the buttons.
            Paragraph { topPadding: 10; text: message.text }
            Row {
                spacing: 10

                PillButton { path: "Modal/Left"; width: (content.width - 10) / 2; text: node.text }
                PillButton { path: "Modal/Right"; width: (content.width - 10) / 2; text: node.text; primary: true }
            }
        }
    }
}
