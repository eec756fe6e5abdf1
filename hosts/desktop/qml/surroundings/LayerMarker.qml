import QtQuick
import Vantle
import "../controls"

// The sign before a layer's name. The scene picks one of the three by their opacity.
Item {
    id: marker

    property SceneNode base
    property color color: Theme.text

    width: 18
    height: 18

    SceneText {
        base: marker.base
        path: "Hash"
        anchors.centerIn: parent
        color: marker.color
        opacity: node.color.a
        font.weight: Font.DemiBold
    }
    Repeater {
        model: [{ path: "Group", icon: "group" }, { path: "Locked", icon: "lock" }]

        Icon {
            name: modelData.icon
            size: 17
            color: marker.color
            opacity: image.color.a

            SceneNode { id: image; base: marker.base; path: modelData.path }
        }
    }
}
