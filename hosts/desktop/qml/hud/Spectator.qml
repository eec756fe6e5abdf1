import QtQuick
import Vantle
import "../controls"

// The spectator indicator, with its explanation above it.
Item {
    id: spectator

    readonly property alias active: indicator.shown
    readonly property alias explaining: popup.shown

    height: indicator.height

    SceneNode { id: toggle; path: "Hud/Spectator" }

    PillButton {
        id: indicator
        base: toggle
        path: "Indicator"
        anchors.horizontalCenter: parent.horizontalCenter
        height: Theme.touchTarget
        icon: "visibility"
        text: qsTrId("shell.spectator")
    }
    SceneButton {
        id: popup
        base: toggle
        path: "Popup"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: indicator.top
        anchors.bottomMargin: 10
        width: Math.min(300, spectator.width - 2 * Theme.margin)
        height: explanation.implicitHeight + 28
        shown: node.active && toggle.state === "ShowPopup"
        fadeDuration: Theme.steady
        description: explanation.text

        Panel { anchors.fill: parent; color: Theme.surface }
        Label {
            id: explanation
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            text: qsTrId("shell.spectatorHint")
            font.pixelSize: 15
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
