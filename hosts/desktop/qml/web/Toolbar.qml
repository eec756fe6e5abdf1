import QtQuick
import "../controls"

// The browser's own navigation. It acts on the page directly, not through the scene.
Rectangle {
    id: toolbar

    property Page page

    implicitHeight: 52
    color: Theme.surface

    component Tool: MouseArea {
        property alias icon: glyph.name

        width: Theme.touchTarget + 12
        height: parent.height
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button

        Icon { id: glyph; anchors.centerIn: parent; opacity: parent.enabled ? 1 : 0.3 }
    }

    MouseArea { anchors.fill: parent }
    Row {
        height: parent.height

        Tool {
            objectName: "pageBack"
            icon: "arrow_back"
            enabled: toolbar.page?.canGoBack ?? false
            Accessible.name: qsTrId("shell.back")
            onClicked: toolbar.page.goBack()
        }
        Tool {
            icon: "arrow_forward"
            enabled: toolbar.page?.canGoForward ?? false
            Accessible.name: qsTrId("shell.forward")
            onClicked: toolbar.page.goForward()
        }
    }
    Tool {
        objectName: "pageClose"
        anchors.right: parent.right
        icon: "close"
        Accessible.name: qsTrId("common.close")
        onClicked: browser.requestClose()
    }
}
