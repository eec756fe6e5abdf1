import QtQuick
import Vantle
import "../controls"

// The state of the connection, or the buttons that open the server's pages.
SceneItem {
    id: bar

    readonly property bool showsButtons: shown && buttons.shown

    path: "Hud/SafeArea/Navbar"
    shown: node.state !== "Photo Shot"
    fadeDuration: Theme.steady
    height: 52

    component BarButton: IconButton {
        base: buttons.node
        flat: true
        width: row.width / row.count
        height: bar.height
    }

    SceneItem {
        id: status
        base: bar.node
        path: "Status"
        anchors.centerIn: parent
        width: statusRow.width + 40
        height: 40
        fadeDuration: Theme.steady

        SceneNode { id: light; base: status.node; path: "Light" }
        Panel { anchors.fill: parent; radius: height / 2 }
        Row {
            id: statusRow
            anchors.centerIn: parent
            spacing: 10

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 5
                color: light.color

                Behavior on color { ColorAnimation { duration: Theme.steady } }
            }
            SceneText { base: status.node; path: "Text"; visible: true; font.pixelSize: 15 }
        }
    }

    SceneItem {
        id: buttons
        base: bar.node
        path: "Buttons"
        anchors.fill: parent
        fadeDuration: Theme.steady

        Panel { anchors.fill: parent; radius: height / 2 }
        Row {
            id: row

            readonly property int count: feedback.node.activeSelf ? 7 : 6

            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8

            BarButton { path: "Feed"; icon: "view_agenda"; description: qsTrId("shell.feed") }
            BarButton {
                id: notifications
                path: "Notifications"
                icon: "notifications"
                description: qsTrId("shell.notifications")

                SceneItem {
                    id: badge
                    base: notifications.node
                    path: "Badge"
                    x: parent.width / 2 + 1
                    y: 7
                    width: Math.max(height, number.implicitWidth + 10)
                    height: 18

                    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.accent }
                    Label {
                        id: number
                        anchors.centerIn: parent
                        text: badge.node.text
                        color: Theme.textOnAccent
                        font.pixelSize: 11
                        font.weight: Font.Bold
                    }
                }
            }
            BarButton { path: "Chats"; icon: "forum"; description: qsTrId("shell.chats") }
            BarButton { path: "AddSpot"; icon: "add_circle"; iconSize: 26; description: qsTrId("shell.addSpot") }
            BarButton { path: "Beam"; icon: "flare"; description: qsTrId("shell.beam") }
            BarButton { id: feedback; path: "MainEdition/Feedback"; icon: "feedback"; description: qsTrId("shell.feedback") }
            BarButton { path: "Profile"; icon: "person"; iconSize: 26; description: qsTrId("shell.profile") }
        }
    }
}
