import QtQuick
import Vantle
import "../controls"

// Says for a few seconds why a capture came to nothing.
Item {
    id: hint

    readonly property bool failed: animator.state === "Failed"

    SceneNode { id: animator; path: "Capture/Controls/Hint"; onTriggered: showTime.restart() }
    Timer { id: showTime; interval: hint.failed ? 7000 : 4000 }

    Panel {
        objectName: hint.failed ? "failure-hint" : "microphone-hint"
        color: Theme.surface
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 320)
        height: label.implicitHeight + 32
        opacity: showTime.running ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Theme.steady } }

        Icon {
            id: icon
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            name: hint.failed ? "error_outline" : "mic_off"
            color: Theme.danger
        }
        Label {
            id: label
            anchors { left: icon.right; right: parent.right; margins: 14; verticalCenter: parent.verticalCenter }
            text: hint.failed ? qsTrId("capture.failed") : qsTrId("capture.noMicrophone")
            wrapMode: Text.Wrap
            font.pixelSize: 15
        }
    }
}
