import QtQuick
import Qt5Compat.GraphicalEffects
import "../controls"

// Frosted glass: a blurred, darkened copy of a part of another item, with round corners.
Item {
    id: frost

    property Item behind
    // In the coordinates of `behind`.
    property rect area
    property real radius

    ShaderEffectSource {
        id: copy
        sourceItem: frost.behind
        sourceRect: frost.area
        textureSize: Qt.size(frost.width / 4, frost.height / 4)
        visible: false
    }
    // Blurred at a quarter of the size, which looks the same and costs far less.
    FastBlur {
        id: blur
        width: frost.width / 4
        height: frost.height / 4
        source: copy
        radius: 16
        visible: false
    }
    Rectangle {
        id: shape
        anchors.fill: parent
        radius: frost.radius
        visible: false
    }
    OpacityMask { anchors.fill: parent; source: blur; maskSource: shape }
    Rectangle { anchors.fill: parent; radius: frost.radius; color: Qt.alpha(Theme.background, 0.35) }
}
