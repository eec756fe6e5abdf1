import QtQuick
import Vantle
import "../controls"

SceneButton {
    id: cell

    // 0 in the wheel's middle, 1 at its ends.
    readonly property real offCentre: Math.abs(2 * node.normalizedTime - 1)

    opacity: shown ? Math.max(0, 1 - Math.pow(offCentre, 3)) : 0
    fadeDuration: 0
    scale: 1
    description: name.text

    Item {
        x: 16
        width: star.x - x
        height: parent.height
        transformOrigin: Item.Left
        scale: 1 - 0.14 * cell.offCentre

        LayerMarker {
            id: marker
            base: cell.node
            anchors.verticalCenter: parent.verticalCenter
        }
        SceneText {
            id: name
            base: cell.node
            path: "Name"
            x: marker.width + 6
            width: Math.min(implicitWidth, parent.width - x - 16)
            height: parent.height
            elide: Text.ElideRight
            font.pixelSize: 17
            font.weight: Font.Medium
        }
        Rectangle {
            anchors { left: name.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
            width: 6
            height: 6
            radius: 3
            color: Theme.accent
            visible: nearby.active

            SceneNode { id: nearby; base: cell.node; path: "Nearby" }
        }
    }

    SceneItem {
        id: star
        base: cell.node
        path: "Favorite/Press"
        x: parent.width - width - 8
        z: 2
        width: Theme.touchTarget
        height: parent.height
        shown: filled.active || empty.active
        fadeDuration: 0
        Accessible.role: Accessible.CheckBox
        Accessible.name: qsTrId("surroundings.favorite")
        Accessible.checked: filled.active
        Accessible.onToggleAction: node.press()

        SceneNode { id: filled; base: cell.node; path: "Favorite/On" }
        SceneNode { id: empty; base: cell.node; path: "Favorite/Off" }

        Icon {
            anchors.centerIn: parent
            name: filled.active ? "star" : "star_border"
            size: 22
            color: filled.active ? Theme.accent : Theme.mutedText
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            cursorShape: Qt.PointingHandCursor
            onPressed: star.node.press()
        }
    }
}
