import QtQuick
import Vantle
import "../controls"

// A drawer at the right edge, at the bottom of this item. Closed, it shows only its handle.
Item {
    id: strip

    readonly property bool shown: controller.bools.Visible === true && here.bools.Visible === true
    readonly property bool open: drawer.bools.Open === true

    SceneNode { id: controller; path: "Ads/Strip" }
    SceneNode { id: here; base: controller; path: "Here" }
    SceneNode { id: drawer; base: controller; path: "Drawer" }
    SceneNode { base: controller; path: "Flash"; onTriggered: flash.restart() }

    Panel {
        id: panel

        // How far it stands out from the edge.
        property real reach: !strip.shown ? 0 : strip.open ? ads.x + ads.width + 6 : ads.x

        x: parent.width - reach
        anchors.bottom: parent.bottom
        width: reach + height
        height: 50
        radius: height / 2
        visible: reach > 0
        enabled: strip.shown

        Behavior on reach { NumberAnimation { duration: Theme.steady; easing.type: Easing.OutCubic } }

        IconButton {
            id: handle
            base: drawer
            path: "Handle"
            width: 52
            height: parent.height
            flat: true
            icon: strip.open ? "chevron_right" : "local_offer"
            iconColor: Theme.accent
            description: qsTrId("surroundings.offers")
        }
        Flickable {
            id: ads
            x: handle.width
            width: Math.min(contentWidth, strip.width - Theme.margin - x - 6)
            height: parent.height
            contentWidth: row.width
            flickableDirection: Flickable.HorizontalFlick
            interactive: contentWidth > width
            clip: true

            Row {
                id: row
                spacing: 6
                move: Transition { NumberAnimation { property: "x"; duration: Theme.steady } }

                Repeater {
                    model: drawer.children

                    // The first child is the handle.
                    AdButton {
                        base: model.child
                        height: panel.height
                        shown: index > 0 && node.bools.Show === true
                    }
                }
            }
        }
        Rectangle {
            id: glow
            anchors.fill: parent
            radius: parent.radius
            color: Theme.accent
            opacity: 0

            SequentialAnimation {
                id: flash
                NumberAnimation { target: glow; property: "opacity"; to: 0.75; duration: Theme.quick }
                NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 2 * Theme.slow }
            }
        }
    }
}
