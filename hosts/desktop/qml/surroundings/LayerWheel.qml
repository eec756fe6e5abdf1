import QtQuick
import Vantle
import "../controls"

// Opens over the slider. The scene moves the cells; a line is as high as the drag that scrolls by one.
SceneItem {
    id: wheel

    readonly property int lineHeight: Theme.touchTarget

    function reportArea() { node.reportArea(wheel) }

    path: "Wheel"
    height: 5 * lineHeight
    fadeDuration: Theme.steady
    onShownChanged: reportArea()
    onWidthChanged: Qt.callLater(reportArea)
    Component.onCompleted: Qt.callLater(reportArea)

    SceneNode { id: cells; base: wheel.node; path: "Cells" }

    Panel {
        width: parent.width
        height: wheel.shown ? parent.height : wheel.lineHeight
        radius: wheel.lineHeight / 2
        color: Qt.alpha(Theme.background, 0.92)
        clip: true

        Behavior on height { NumberAnimation { duration: Theme.steady; easing.type: Easing.OutCubic } }

        Rectangle {
            x: 6
            y: (wheel.height - height) / 2
            width: parent.width - 2 * x
            height: wheel.lineHeight
            radius: 14
            color: Qt.alpha(Theme.accent, 0.14)
            border.color: Qt.alpha(Theme.accent, 0.6)
        }
        Repeater {
            model: cells.children

            LayerWheelCell {
                base: model.child
                y: node.normalizedTime * wheel.height - height / 2
                width: wheel.width
                height: wheel.lineHeight
            }
        }
        DragHandler {
            target: null
            xAxis.enabled: false
            onActiveChanged: active ? cells.beginDrag() : cells.endDrag()
            onActiveTranslationChanged: if (active) cells.drag(0, activeTranslation.y)
        }
    }
}
