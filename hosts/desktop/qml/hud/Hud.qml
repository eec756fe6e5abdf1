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
        objectName: "itemTitle"
        y: hud.height - 350
        text: titleText.text
        opacity: title.bools.Visible === true && !browser.shown && !spectator.explaining && !debugOverlay.shown ? 1 : 0

        Behavior on opacity {
            enabled: title.state !== "Idle"
            NumberAnimation { duration: Theme.steady }
        }
    }
    Caption { y: 252; text: statusText.text; opacity: statusText.color.a }

    IconButton {
        path: "Hud/Drop"
        x: Theme.margin
        y: hud.height - 240
        width: 50
        height: 50
        shown: topBar.showsButtons && !spectator.active && !browser.shown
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
    // The list of spots has the right side.
    DebugOverlay {
        id: debugOverlay
        x: Theme.margin
        y: 300
        width: hud.width - 2 * Theme.margin - 136
    }
}
