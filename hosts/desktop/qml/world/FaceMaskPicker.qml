import QtQuick
import Vantle
import "../controls"

// The face-mask button and the sheet that it opens.
Item {
    id: picker

    readonly property bool open: sheetNode.bools.Open === true

    SceneNode { id: sheetNode; path: "FaceMasks/Picker" }

    IconButton {
        path: "FaceMasks/Button"
        shown: node.bools.Shown === true && !picker.open
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.margin; bottomMargin: 190 }
        width: 50
        height: 50
        icon: "theater_comedy"
        description: qsTrId("world.masks")
    }

    SceneButton {
        path: "FaceMasks/Picker/TapZone"
        shown: picker.open
        anchors.fill: parent
        scale: 1
        description: qsTrId("common.close")
    }

    Panel {
        id: sheet

        property real reveal: picker.open ? 1 : 0

        width: parent.width
        // Its lower corners stay below the screen.
        height: grid.y + grid.height + Theme.margin + radius
        y: parent.height - reveal * (height - radius)
        radius: 24
        color: Theme.background
        border.width: 0
        visible: reveal > 0

        Behavior on reveal { NumberAnimation { duration: Theme.steady; easing.type: Easing.OutCubic } }

        Label {
            x: 20
            anchors.verticalCenter: remove.verticalCenter
            text: qsTrId("world.masks")
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }

        PillButton {
            id: remove
            path: "FaceMasks/Picker/Remove"
            anchors { right: parent.right; top: parent.top; margins: 12 }
            height: Theme.touchTarget
            icon: "block"
            text: qsTrId("world.noMask")
        }

        SceneItem {
            id: grid
            path: "FaceMasks/Picker/Grid"
            anchors { left: parent.left; right: parent.right; top: remove.bottom; margins: 8 }
            height: 168
            clip: true

            DragHandler {
                target: null
                xAxis.enabled: false
                onActiveChanged: active ? grid.node.beginDrag() : grid.node.endDrag()
                onActiveTranslationChanged: if (active) grid.node.drag(0, activeTranslation.y)
            }

            Repeater {
                model: grid.node.children

                FaceMaskCell {
                    base: model.child
                    x: node.anchorMin.x * grid.width
                    y: (1 - node.anchorMax.y) * grid.height
                    width: (node.anchorMax.x - node.anchorMin.x) * grid.width
                    height: (node.anchorMax.y - node.anchorMin.y) * grid.height
                }
            }
        }
    }
}
