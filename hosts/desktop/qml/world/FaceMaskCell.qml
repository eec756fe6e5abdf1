import QtQuick
import Vantle
import "../controls"

// One mask, tried on a small head.
SceneButton {
    id: cell

    fadeDuration: 0
    description: node.sprite ? qsTrId("world." + node.sprite) : ""

    SceneNode { id: highlight; base: cell.node; path: "Highlight" }

    Rectangle {
        anchors { fill: parent; margins: 4 }
        radius: Theme.radius
        color: "#39446B"
        border { width: 2; color: highlight.color }
    }

    Repeater {
        model: cell.node.sprite ? ["head", cell.node.sprite] : []

        Image {
            anchors { centerIn: parent; verticalCenterOffset: 5 }
            width: 84
            height: 84
            source: "qrc:/assets/pictures/" + modelData + ".svg"
            sourceSize: Qt.size(width, height)
        }
    }
}
