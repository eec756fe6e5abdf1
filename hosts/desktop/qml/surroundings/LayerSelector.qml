import QtQuick
import Vantle
import "../controls"

SceneItem {
    id: selector

    // The animator runs two things at once: whether the control is shown, and which look it has.
    function latest(names) {
        const order = name => node.triggers[name] ?? 0
        return names.reduce((newest, name) => order(name) > order(newest) ? name : newest)
    }
    readonly property string look: latest(["Layer", "All", "Wheel"])
    readonly property bool wheelOpen: shown && look === "Wheel"

    path: "Layers/Selector"
    shown: container.active && latest(["Show", "Hide"]) === "Show"
    fadeDuration: Theme.steady
    height: Theme.touchTarget

    SceneNode { id: container; base: selector.node; path: "Container" }

    Item {
        anchors.fill: parent
        opacity: 1 - wheel.opacity
        enabled: !selector.wheelOpen

        LayerSlider {
            base: container
            width: parent.width - menu.width - 8
            height: parent.height
            allLayers: selector.look === "All"
        }
        IconButton {
            id: menu
            base: container
            path: "Menu"
            anchors.right: parent.right
            icon: "tune"
            iconSize: 22
            description: qsTrId("surroundings.manageLayers")
        }
    }
    LayerWheel {
        id: wheel
        base: container
        width: parent.width
        shown: selector.wheelOpen
    }
}
