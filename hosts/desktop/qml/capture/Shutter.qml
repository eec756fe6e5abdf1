import QtQuick
import Vantle
import "../controls"

// A record button: a disc that turns into a stop square, inside the ring that shows the time used up.
SceneButton {
    id: shutter

    property color tint: Theme.text
    property string icon
    property bool pulsing: false
    readonly property bool recording: activeLook.active

    width: 80
    height: 80

    SceneNode { id: activeLook; base: shutter.node; path: "Active" }
    SceneNode { id: ring; base: shutter.node; path: "Ring" }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.danger
        opacity: 0.35
        visible: shutter.pulsing

        SequentialAnimation on scale {
            running: shutter.pulsing
            loops: Animation.Infinite
            NumberAnimation { from: 1.1; to: 1.35; duration: Theme.slow; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1.1; duration: Theme.slow; easing.type: Easing.InOutSine }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.glass
        border { width: 4; color: shutter.recording ? "#59FFFFFF" : Theme.text }
        opacity: shutter.node.interactable ? 1 : 0.45

        Behavior on opacity { NumberAnimation { duration: Theme.quick } }

        Rectangle {
            anchors.centerIn: parent
            width: shutter.recording ? 30 : 64
            height: width
            radius: shutter.recording ? 7 : 32
            color: shutter.recording ? Theme.danger : shutter.tint

            Behavior on width { NumberAnimation { duration: Theme.steady; easing.type: Easing.OutCubic } }
            Behavior on radius { NumberAnimation { duration: Theme.steady; easing.type: Easing.OutCubic } }
            Behavior on color { ColorAnimation { duration: Theme.steady } }
        }
        Icon {
            anchors.centerIn: parent
            visible: !shutter.recording
            name: shutter.icon
            size: 28
            color: Theme.background
        }
    }
    Ring {
        anchors.fill: parent
        visible: ring.active && shutter.recording
        fill: ring.fill
        color: Theme.danger
    }
}
