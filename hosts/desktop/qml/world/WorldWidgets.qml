import QtQuick
import Vantle
import "../controls"

// What floats over the world to tell where the user is and what is near.
Item {
    // It shows exactly while the user looks at the world.
    SceneNode { id: radar; path: "Radar" }

    SceneItem {
        id: counter
        path: "WorldWidgets/Counter"
        shown: node.active && radar.bools.Show === true
        x: parent.width - Theme.margin - 48 - width / 2
        y: 200
        width: count.width + 22
        height: 28
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTrId("world.nearby").arg(node.text)

        Panel { anchors.fill: parent }
        Row {
            id: count
            anchors.centerIn: parent
            spacing: 3

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "place"; size: 15; color: Theme.accent }
            Label { text: counter.node.text; font.pixelSize: Theme.smallText; font.weight: Font.DemiBold }
        }
    }

    SceneItem {
        path: "WorldWidgets/Coordinates"
        x: Theme.margin + Theme.touchTarget + 8
        y: 202
        width: coordinates.width + 22
        height: coordinates.height + 8

        Panel { anchors.fill: parent; radius: 10 }
        Column {
            id: coordinates
            anchors.centerIn: parent

            SceneText { path: "WorldWidgets/Coordinates/Latitude"; font.pixelSize: 11 }
            SceneText { path: "WorldWidgets/Coordinates/Longitude"; font.pixelSize: 11 }
        }
    }

    SceneItem {
        path: "WorldWidgets/LocationOff/Notice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        width: Math.min(parent.width - 2 * Theme.margin, 358)
        height: notice.height + 20

        Panel { anchors.fill: parent }
        Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; name: "location_off"; color: Theme.danger }
        Column {
            id: notice
            anchors { left: parent.left; right: parent.right; leftMargin: 50; rightMargin: 12 }
            anchors.verticalCenter: parent.verticalCenter

            Label { text: qsTrId("world.locationOff"); font.pixelSize: 15; font.weight: Font.DemiBold }
            Label {
                width: parent.width
                text: qsTrId("world.locationOffHint")
                color: Theme.mutedText
                font.pixelSize: Theme.smallText
                wrapMode: Text.Wrap
            }
        }
    }

    SceneItem {
        id: spotList
        path: "WorldWidgets/SpotList"
        shown: node.text !== ""
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 300
        width: 128
        height: Math.min(names.count * 14 + 14, Math.max(70, parent.height - 660))

        Panel { anchors.fill: parent; radius: 10 }
        ListView {
            id: names
            anchors { fill: parent; margins: 7 }
            clip: true
            model: spotList.node.text.split("\n").filter(name => name)
            delegate: Label {
                width: names.width
                height: 14
                text: modelData
                font.pixelSize: 11
                elide: Text.ElideRight
            }
        }
    }

    Row {
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.margin; bottomMargin: 252 }
        spacing: 8

        IconButton {
            path: "WorldWidgets/Sandbox/Spots"
            icon: "bubble_chart"
            iconColor: node.color
            description: qsTrId("world.showSpots")
        }
        IconButton {
            path: "WorldWidgets/Sandbox/Spawn"
            icon: "emoji_nature"
            description: qsTrId("world.spawn")
        }
    }
}
