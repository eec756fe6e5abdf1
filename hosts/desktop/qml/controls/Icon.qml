import QtQuick
import "."

// A Material icon, by its name.
Text {
    property string name
    property real size: 24

    text: name
    width: size
    height: size
    color: Theme.text
    font.family: Theme.iconFont
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
