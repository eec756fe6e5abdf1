import QtQuick
import Vantle
import "../controls"

// The heads-up pieces of the AR screen.
Item {
    id: hud

    SceneNode { id: safeArea; path: "Hud/SafeArea" }
    SceneNode { id: title; path: "Hud/ItemTitle" }
    SceneNode { id: titleText; base: title; path: "Text" }
    SceneNode { id: statusText; path: "Hud/Status/Text" }

    Item {
        x: safeArea.anchorMin.x * hud.width
        y: (1 - safeArea.anchorMax.y) * hud.height
        width: (safeArea.anchorMax.x - safeArea.anchorMin.x) * hud.width
        height: (safeArea.anchorMax.y - safeArea.anchorMin.y) * hud.height

        TopBar {
            id: topBar
            x: Theme.margin
            y: Math.max(8, 32 - parent.y)
            width: parent.width - 2 * Theme.margin
        }
    }

    Caption {
        // The item is in the middle of the screen. On a short one the title moves down between the round
        // buttons, or as far as the spectator indicator lets it.
        readonly property bool lowered: hud.height < 780

        objectName: "itemTitle"
        y: hud.height - (!lowered ? 350 : spectator.active ? 283 : 235)
        maxWidth: hud.width - 2 * (Theme.margin + (lowered ? 58 : 0))
        text: titleText.text
        opacity: title.bools.Visible === true && !browser.shown && !spectator.explaining && !debugOverlay.shown ? 1 : 0

        Behavior on opacity {
            enabled: title.state !== "Idle"
            NumberAnimation { duration: Theme.steady }
        }
    }
    Caption { y: 252; z: 1; text: statusText.text; opacity: statusText.color.a }

    IconButton {
        path: "Hud/Drop"
        x: Theme.margin
        y: hud.height - 240
        width: 50
        height: 50
        shown: topBar.showsButtons && !spectator.active && !browser.shown
               && !(debugOverlay.shown && debugOverlay.y + debugOverlay.height > y)
        icon: "add_location"
        iconSize: 26
        iconColor: Theme.accent
        description: qsTrId("shell.drop")
    }
    Spectator { id: spectator; y: hud.height - 237; width: hud.width; visible: !browser.shown }

    Row {
        x: Theme.margin
        y: 202
        spacing: 8
        visible: topBar.shown && !browser.shown

        IconButton { path: "Developer/Administrators/DebugToggle"; icon: "bug_report"; description: qsTrId("shell.debug.toggle") }
        IconButton { path: "Developer/TestButton"; icon: "group_add"; description: qsTrId("shell.debug.test") }
    }
    // The list of spots has the right side, and the capture controls the foot.
    DebugOverlay {
        id: debugOverlay
        x: Theme.margin
        y: Math.min(300, hud.height - 186 - height)
        width: hud.width - 2 * Theme.margin - 136
    }
}
