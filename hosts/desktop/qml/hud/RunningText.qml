import QtQuick
import Vantle
import "../controls"

// A label that the core moves, and the copy that follows it.
Item {
    property alias path: label.path

    height: label.height
    clip: true

    SceneText {
        id: label

        x: node.localPosition.x
        color: Theme.mutedText
        font.pixelSize: Theme.smallText
        rightPadding: 48
        onImplicitWidthChanged: node.reportPreferredWidth(implicitWidth)

        Repeater {
            model: label.node.children

            Label {
                x: model.child.localPosition.x
                text: model.child.text
                color: label.color
                font: label.font
            }
        }
    }
}
