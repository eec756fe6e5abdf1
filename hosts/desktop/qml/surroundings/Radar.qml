import QtQuick
import Vantle
import "../controls"

SceneItem {
    id: radar

    path: "Radar"
    shown: node.bools.Show === true
    fadeDuration: Theme.steady
    width: 96
    height: width
    scale: button.scale

    Panel {
        anchors.fill: parent
        radius: width / 2
    }
    // The rings, and the wedge of what lies ahead.
    Canvas {
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            const middle = width / 2
            context.reset()
            context.translate(middle, middle)

            const fade = context.createRadialGradient(0, 0, 0, 0, 0, middle)
            fade.addColorStop(0, Qt.alpha(Theme.accent, 0.5))
            fade.addColorStop(1, Qt.alpha(Theme.accent, 0.08))
            context.fillStyle = fade
            context.moveTo(0, 0)
            context.arc(0, 0, middle - 1, -0.62 * Math.PI, -0.38 * Math.PI)
            context.fill()

            context.strokeStyle = Theme.outline
            for (const share of [1 / 3, 2 / 3]) {
                context.beginPath()
                context.arc(0, 0, share * middle, 0, 2 * Math.PI)
                context.stroke()
            }
        }
    }
    RadarPins {
        objectName: "radarPins"
        anchors.fill: parent
        regularColor: Theme.text
        highlightColor: Theme.accent
    }
    Icon {
        anchors.centerIn: parent
        name: "navigation"
        size: 11
    }
    SceneButton {
        id: button
        base: radar.node
        path: "Button"
        anchors.fill: parent
        description: qsTrId("surroundings.openMap")
    }
}
