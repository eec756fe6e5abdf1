import QtQuick
import "../controls"

// It has a single frame in which to appear, so it does not fade.
SceneItem {
    path: "Capture/Processing"
    fadeDuration: 0

    Rectangle { anchors.fill: parent; color: Theme.background; opacity: 0.85 }
    MouseArea { anchors.fill: parent }
    Column {
        anchors.centerIn: parent
        spacing: 16

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Label { text: qsTrId("capture.processing") }
    }
}
