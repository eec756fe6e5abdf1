import QtQuick
import QtQuick.Shapes
import Vantle
import "../controls"

// How far the upload queue has got, or, once it has stopped, the button that starts it again.
Item {
    SceneNode {
        id: indicator
        path: "UploadIndicator"
        // Left as they are on the way to idle, so that the badge fades out unchanged.
        onChanged: if (state !== "Idle") badge.stopped = state === "Pause"
    }
    SceneNode {
        id: percentage
        path: "UploadIndicator/Container/Percentage"
        onChanged: if (active) badge.progressText = text
    }

    SceneButton {
        id: badge

        property bool stopped: false
        property string progressText: "0%"
        property real progress: parseInt(progressText) / 100
        readonly property color tint: stopped ? Theme.danger : Theme.accent

        path: "UploadIndicator/Container/PauseButton"
        shown: node.active && indicator.state !== "Idle"
        fadeDuration: Theme.slow
        description: caption.text + " " + value.text
        x: Theme.margin
        y: 152
        width: texts.x + texts.width + 18

        Behavior on width { NumberAnimation { duration: Theme.quick } }
        Behavior on progress { enabled: badge.opacity === 1; NumberAnimation { duration: Theme.steady } }

        Panel { anchors.fill: parent; radius: height / 2 }

        Shape {
            id: ring
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: Theme.outline
                strokeWidth: 3
                fillColor: "transparent"
                PathAngleArc { centerX: 16; centerY: 16; radiusX: 14; radiusY: 14; sweepAngle: 360 }
            }
            ShapePath {
                strokeColor: badge.tint
                strokeWidth: 3
                capStyle: ShapePath.RoundCap
                fillColor: "transparent"
                PathAngleArc {
                    centerX: 16; centerY: 16; radiusX: 14; radiusY: 14
                    startAngle: -90
                    sweepAngle: badge.stopped ? 360 : Math.max(6, 360 * badge.progress)
                }
            }
        }
        Icon {
            anchors.centerIn: ring
            name: badge.stopped ? "refresh" : "arrow_upward"
            size: 18
            color: badge.tint
        }

        Column {
            id: texts
            x: ring.x + ring.width + 9
            anchors.verticalCenter: parent.verticalCenter

            Label {
                id: caption
                text: badge.stopped ? qsTrId("upload.stopped") : qsTrId("upload.running")
                color: Theme.mutedText
                font.pixelSize: 11
            }
            Label {
                id: value
                text: badge.stopped ? qsTrId("upload.retry") : badge.progressText
                font.pixelSize: Theme.smallText
                font.weight: Font.DemiBold
            }
        }
    }
}
