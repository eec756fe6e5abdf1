import QtQuick
import "../controls"

// A link, with an optional question before it.
SceneButton {
    id: button

    property string question
    property string text

    description: text
    implicitWidth: words.implicitWidth + 16

    Row {
        id: words
        anchors.centerIn: parent
        spacing: 6

        Label { text: button.question; visible: text !== ""; color: Theme.mutedText; font.pixelSize: 14 }
        Label { text: button.text; color: Theme.accent; font.pixelSize: 14; font.weight: Font.DemiBold }
    }
}
