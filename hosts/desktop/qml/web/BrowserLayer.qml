import QtQuick
import Vantle
import "../controls"

// The embedded browser, sliding over the app.
Item {
    id: layerRoot

    // What the frosted backdrop blurs.
    property Item backdrop

    SceneNode { id: frosted; path: "Web/FrostedGlass/Overlay" }

    Item {
        id: sheet

        readonly property bool framed: width < layerRoot.width || height < layerRoot.height
        readonly property real away: 1 - browser.presence

        objectName: "browser"
        x: browser.frame.x + away * browser.slideDirection.x * layerRoot.width
        y: browser.frame.y + away * browser.slideDirection.y * layerRoot.height
        width: browser.frame.width
        height: browser.frame.height
        opacity: browser.presence
        visible: browser.shown || browser.presence > 0
        onVisibleChanged: visible ? pageLoader.item?.forceActiveFocus() : pageLoader.focus = false

        MouseArea { anchors.fill: parent }

        Loader {
            anchors.fill: parent
            active: frosted.active && sheet.visible
            sourceComponent: Frost {
                behind: layerRoot.backdrop
                area: Qt.rect(sheet.x, sheet.y, sheet.width, sheet.height)
                radius: sheet.framed ? 2 * Theme.radius : 0
            }
        }
        Loader {
            id: pageLoader
            anchors.fill: parent
            anchors.bottomMargin: toolbar.visible ? toolbar.height : 0
            active: browser.profile !== null
            sourceComponent: Page {}
        }
        // A page that is not there cannot show its own close button.
        Panel {
            objectName: "pageProblem"
            anchors.fill: pageLoader
            visible: pageLoader.item?.broken ?? false
            color: Theme.background
            radius: 0
            border.width: 0

            Column {
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                spacing: 12

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "cloud_off"; size: 48; color: Theme.mutedText }
                Label {
                    width: parent.width
                    text: qsTrId("shell.pageProblem")
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        Toolbar {
            id: toolbar
            anchors.bottom: parent.bottom
            width: parent.width
            visible: browser.toolbarShown || (pageLoader.item?.broken ?? false)
            page: pageLoader.item
        }
        // These stand in for a phone's back button.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.BackButton; cursorShape: undefined; onClicked: browser.requestClose() }
        Shortcut { sequences: ["Alt+Left", "Back"]; enabled: browser.shown; onActivated: browser.requestClose() }
    }
}
