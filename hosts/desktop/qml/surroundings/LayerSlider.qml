import QtQuick
import Vantle
import "../controls"

// All layers on the left, the selected one on the right; the thumb lies under the side that holds.
SceneItem {
    id: slider

    property bool allLayers
    readonly property int inset: 4

    function ink(onThumb) { return onThumb ? Theme.textOnAccent : Theme.text }

    path: "Slider"

    Panel {
        anchors.fill: parent
        radius: height / 2
    }
    Rectangle {
        x: slider.allLayers ? slider.inset : all.width
        y: slider.inset
        width: (slider.allLayers ? all.width : slider.width - all.width) - slider.inset
        height: parent.height - 2 * slider.inset
        radius: height / 2
        color: Theme.accent

        Behavior on x { NumberAnimation { duration: Theme.steady; easing.type: Easing.OutCubic } }
        Behavior on width { NumberAnimation { duration: Theme.steady; easing.type: Easing.OutCubic } }
    }

    SceneButton {
        id: all
        base: slider.node
        path: "All"
        width: 50
        description: qsTrId("surroundings.allLayers")

        Label {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: slider.inset / 2
            text: qsTrId("surroundings.all")
            color: slider.ink(slider.allLayers)
            font.pixelSize: 15
            font.weight: Font.DemiBold

            Behavior on color { ColorAnimation { duration: Theme.quick } }
        }
    }

    Item {
        id: single

        property color ink: slider.ink(!slider.allLayers)

        x: all.width
        width: parent.width - x
        height: parent.height

        Behavior on ink { ColorAnimation { duration: Theme.quick } }

        LayerMarker {
            id: marker
            base: slider.node
            x: 9
            anchors.verticalCenter: parent.verticalCenter
            color: single.ink
        }
        // A long name takes the arrow's place first, then a smaller type and a second line.
        TextMetrics { id: wholeName; text: name.node.text; font: label.font }
        Label {
            id: label
            anchors { left: marker.right; leftMargin: 2; verticalCenter: parent.verticalCenter }
            width: (arrow.visible ? arrow.x : parent.width - 12) - x
            height: 30
            text: name.node.text
            color: single.ink
            verticalAlignment: Text.AlignVCenter
            wrapMode: text.includes(" ") ? Text.WordWrap : Text.NoWrap
            elide: Text.ElideRight
            fontSizeMode: Text.Fit
            minimumPixelSize: 11
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        Icon {
            id: arrow
            anchors { right: parent.right; rightMargin: 9; verticalCenter: parent.verticalCenter }
            name: "unfold_more"
            size: 18
            color: single.ink
            opacity: slider.allLayers ? 0 : 1
            visible: label.x + wholeName.advanceWidth <= x

            Behavior on opacity { NumberAnimation { duration: Theme.quick } }
        }

        SceneButton {
            id: hash
            base: slider.node
            path: "Hash"
            width: slider.allLayers ? parent.width : Theme.touchTarget
            description: slider.allLayers ? qsTrId("surroundings.oneLayer") : name.description
        }
        SceneButton {
            id: name
            base: slider.node
            path: "Name"
            x: Theme.touchTarget
            width: parent.width - x
            shown: !slider.allLayers
            description: qsTrId("surroundings.chooseLayer")
        }
    }
}
