import QtQuick
import "../controls"

// A card of the simulated phone that rises over the dimmed app, which gets no input meanwhile.
Item {
    id: sheet

    property bool open: false
    default property alias content: column.data
    signal clickedOutside()

    visible: opacity > 0
    enabled: open
    opacity: open ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.steady; easing.type: Easing.OutCubic } }

    Rectangle { anchors.fill: parent; color: "#A6000000" }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: sheet.clickedOutside()
        onWheel: wheel => wheel.accepted = true
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.margin + 48 * (1 - sheet.opacity)
        width: Math.min(parent.width - 2 * Theme.margin, 420)
        height: note.y + note.height + 14
        radius: 28
        color: Theme.surface

        Column {
            id: column
            x: 20
            y: 24
            width: parent.width - 2 * x
            spacing: 10
        }
        Label {
            id: note
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: column.bottom
            anchors.topMargin: 14
            text: qsTrId("app.simulatedDevice")
            color: Theme.mutedText
            font.pixelSize: Theme.smallText
        }
    }
}
