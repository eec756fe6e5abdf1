import QtQuick
import "../controls"

Label {
    property bool heading: false

    width: parent.width
    color: heading ? Theme.text : Theme.mutedText
    font.pixelSize: heading ? Theme.titleText : Theme.bodyText
    font.weight: heading ? Font.Bold : Font.Normal
    lineHeight: heading ? 1 : 1.15
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
