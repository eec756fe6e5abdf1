import QtQuick
import "../controls"

// What developers and testers see: read-outs, and buttons for the frame rate and the resolution.
SceneItem {
    id: canvas

    path: "Developer/Overlay/Canvas"
    height: lines.height + 24

    component Choice: SceneButton {
        property alias text: caption.text

        base: canvas.node
        width: (parent.width - parent.spacing) / 2
        description: text

        Rectangle { anchors.fill: parent; radius: 12; color: Theme.outline }
        Label { id: caption; anchors.centerIn: parent; font.pixelSize: Theme.smallText; font.weight: Font.DemiBold }
    }

    Panel { anchors.fill: parent; color: Qt.alpha(Theme.background, 0.92) }
    Column {
        id: lines
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 8

        SceneText { base: canvas.node; path: "Display"; width: parent.width; wrapMode: Text.Wrap; font.pixelSize: Theme.smallText }
        SceneItem {
            id: objectInfo
            path: "Developer/Overlay/ObjectInfoCanvas"
            width: parent.width
            height: count.height

            SceneText {
                id: count
                base: objectInfo.node
                path: "Count"
                text: qsTrId("shell.debug.looks") + " " + node.text
                width: parent.width
                wrapMode: Text.Wrap
                font.pixelSize: Theme.smallText
            }
        }
        Grid {
            width: parent.width
            columns: 2
            spacing: 6

            Choice { path: "LoFps"; text: "30 fps" }
            Choice { path: "HiFps"; text: "60 fps" }
            Choice { path: "LoRes"; text: qsTrId("shell.debug.coarser") }
            Choice { path: "HiRes"; text: qsTrId("shell.debug.finer") }
        }
        RunningText { path: "Developer/Overlay/Canvas/Keys/Text"; width: parent.width }
    }
}
