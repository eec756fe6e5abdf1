import QtQuick
import Vantle
import "../controls"

Item {
    id: controls

    // The animator's state is the mode's name, with "Swipe" after it when the change is animated.
    readonly property string mode: controller.state.replace("Swipe", "")
    readonly property bool recording: countdown.shown

    component SideButton: IconButton {
        width: 52
        height: 52
        anchors.verticalCenter: parent.verticalCenter
        shown: node.active && !controls.recording
    }

    SceneNode { id: controller; path: "Capture" }
    SceneNode { id: feedback; path: "Capture/Controls/RecordButton" }
    SceneNode { id: lock; path: "Capture/Controls/RecordButton/Shutter/Locked" }

    Item {
        id: buttons
        anchors { bottom: parent.bottom; bottomMargin: 32; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.margin, 280)
        height: 80

        SideButton {
            path: "Capture/Controls/Gallery"
            icon: "photo_library"
            description: qsTrId("capture.gallery")
        }
        SideButton {
            path: "Capture/Controls/VideoButton/Gallery"
            icon: "video_library"
            description: qsTrId("capture.gallery")
        }
        SideButton {
            anchors.right: parent.right
            path: "Capture/Controls/CameraSwap/Button"
            icon: "cached"
            description: qsTrId("capture.swapCamera")
        }

        Shutter {
            anchors.centerIn: parent
            path: "Capture/Controls/AudioButton/Shutter"
            tint: Theme.accent
            icon: "mic"
            description: qsTrId("capture.recordAudio")
        }
        Shutter {
            anchors.centerIn: parent
            path: "Capture/Controls/PhotoButton/Shutter"
            description: qsTrId("capture.takePhoto")
        }
        Shutter {
            anchors.centerIn: parent
            path: "Capture/Controls/VideoButton/Shutter"
            tint: Theme.danger
            description: qsTrId("capture.recordVideo")
        }
        Shutter {
            anchors.centerIn: parent
            path: "Capture/Controls/RecordButton/Shutter"
            tint: lock.active ? Theme.mutedText : controls.mode === "Video" ? Theme.danger : Theme.text
            icon: lock.active ? "lock" : ""
            pulsing: feedback.bools.Recording === true && shown
            description: qsTrId(controls.mode === "Video" ? "capture.recordVideo" : "capture.takePhoto")
        }
    }

    ModeSwitch {
        id: modes
        anchors { bottom: buttons.top; bottomMargin: 18; horizontalCenter: parent.horizontalCenter }
        mode: controls.mode
        opacity: controls.recording ? 0 : 1
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Theme.quick } }
    }

    SceneItem {
        id: countdown
        anchors.centerIn: modes
        width: 108
        height: 36
        path: "Capture/Controls/Countdown/Counter"

        SceneNode { id: indicator; path: "Capture/Controls/Countdown/Indicator" }
        Panel { anchors.fill: parent }
        Row {
            anchors.centerIn: parent
            spacing: 8

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 10; height: 10; radius: 5
                color: Theme.danger
                opacity: 0.25 + 0.75 * indicator.color.a

                Behavior on opacity { NumberAnimation { duration: Theme.quick } }
            }
            Label { width: 48; text: countdown.node.text; font.weight: Font.DemiBold }
        }
    }

    PillButton {
        anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: 36 }
        height: Theme.touchTarget
        path: "Capture/Controls/Cancel"
        icon: "close"
        text: qsTrId("capture.cancel")
    }
}
