import QtQuick
import Vantle
import "../controls"

Panel {
    id: modes

    // "Audio", "Photo" or "Video".
    property string mode
    readonly property Item current: mode === "Audio" ? audio : mode === "Video" ? video : photo

    component Selector: SceneButton {
        width: shown ? caption.implicitWidth + 32 : 0

        Label {
            id: caption
            anchors.centerIn: parent
            text: parent.description
            color: modes.current === parent ? Theme.textOnAccent : Theme.text
            font { pixelSize: 14; weight: Font.DemiBold }

            Behavior on color { ColorAnimation { duration: Theme.steady } }
        }
    }

    width: row.width + 8
    height: Theme.touchTarget
    radius: height / 2

    Rectangle {
        x: row.x + modes.current.x
        y: 4
        width: modes.current.width
        height: parent.height - 8
        radius: height / 2
        color: Theme.accent

        Behavior on x { NumberAnimation { duration: Theme.steady; easing.type: Easing.OutCubic } }
        Behavior on width { NumberAnimation { duration: Theme.steady; easing.type: Easing.OutCubic } }
    }
    Row {
        id: row
        x: 4

        Selector { id: audio; path: "Capture/Controls/Modes/Audio"; description: qsTrId("capture.audio") }
        Selector { id: photo; path: "Capture/Controls/Modes/Photo"; description: qsTrId("capture.photo") }
        Selector { id: video; path: "Capture/Controls/Modes/Video"; description: qsTrId("capture.video") }
    }
}
