import QtQuick
import Vantle
import "../controls"

Item {
    SceneItem {
        id: preview
        anchors.fill: parent
        path: "Capture/Preview"
        fadeDuration: Theme.steady

        SceneNode { id: picture; path: "Capture/Preview/Image" }
        SceneNode { id: uploading; path: "Capture/Preview/Uploading" }

        Rectangle { anchors.fill: parent; color: "black" }
        MouseArea { anchors.fill: parent }
        Image {
            anchors.centerIn: parent
            width: parent.width
            height: picture.size.width > 0 ? width * picture.size.height / picture.size.width : 0
            source: picture.textureUrl
            cache: false
            // A video from the gallery need not have the shape of the screen.
            fillMode: Image.PreserveAspectFit
        }

        Row {
            anchors { top: parent.top; topMargin: 40; right: parent.right; rightMargin: Theme.margin }
            spacing: 10
            visible: !uploading.active

            IconButton { path: "Capture/Preview/Video/Play"; icon: "fullscreen"; description: qsTrId("capture.play") }
            IconButton { path: "Capture/Preview/Video/Share"; icon: "share"; description: qsTrId("capture.share") }
        }
        Row {
            id: choices

            readonly property real buttonWidth: (Math.min(parent.width, 420) - 2 * Theme.margin - spacing) / 2

            anchors { bottom: parent.bottom; bottomMargin: 44; horizontalCenter: parent.horizontalCenter }
            spacing: 12
            visible: !uploading.active

            PillButton {
                width: choices.buttonWidth
                path: "Capture/Preview/Retake"
                icon: "replay"
                text: qsTrId("capture.retake")
            }
            PillButton {
                width: choices.buttonWidth
                path: "Capture/Preview/Use"
                icon: "check"
                text: node.text
                primary: true
            }
        }
        Spinner { anchors.centerIn: choices; visible: uploading.active }
    }

    SceneItem {
        anchors.fill: parent
        path: "Capture/ProgressBar/Canvas"

        SceneNode { id: progress; path: "Capture/ProgressBar/Canvas/Progress" }
        Panel {
            anchors.centerIn: parent
            width: 240
            height: 72

            SceneText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                path: "Capture/ProgressBar/Canvas/Percentage"
                font.weight: Font.DemiBold
            }
            Rectangle {
                x: 20; y: 46
                width: parent.width - 40
                height: 6
                radius: 3
                color: Theme.outline

                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, progress.fill))
                    height: parent.height
                    radius: parent.radius
                    color: Theme.accent
                }
            }
        }
    }
}
