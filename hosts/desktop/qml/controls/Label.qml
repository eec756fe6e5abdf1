import QtQuick
import "."

// Plain text, since much of what is shown was written by other users.
Text {
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.bodyText
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
