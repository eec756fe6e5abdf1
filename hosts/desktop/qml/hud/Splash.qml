import QtQuick
import Vantle
import "../controls"

SceneItem {
    id: splash

    objectName: "splash"
    path: "Splash/Canvas"
    // Up from the very first drawing, which comes before the scene has woken.
    shown: node.activeSelf
    fadeDuration: Theme.slow

    SceneNode { id: title; path: "Splash/Canvas/Title" }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surface }
            GradientStop { position: 1; color: Theme.background }
        }

        MouseArea { anchors.fill: parent }
    }
    Item {
        id: mark
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -48
        width: 96
        height: 96

        Rectangle {
            id: ripple

            property real phase

            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: Theme.accent
            scale: 1 + phase
            opacity: 0.6 * (1 - phase)

            NumberAnimation on phase { from: 0; to: 1; duration: 1800; loops: Animation.Infinite; running: splash.visible }
        }
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.accent }
        Icon { anchors.centerIn: parent; name: "place"; size: 56; color: Theme.textOnAccent }
    }
    Column {
        anchors.top: mark.bottom
        anchors.topMargin: 56
        width: parent.width
        spacing: 8

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: title.text
            font.pixelSize: 34
            font.weight: Font.Bold
        }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("shell.motto"); color: Theme.mutedText }
    }
}
