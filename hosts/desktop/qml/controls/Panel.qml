import QtQuick
import "."

// The dark translucent ground of a control. Presses on it do not reach the world.
Rectangle {
    color: Theme.glass
    radius: Math.min(Theme.radius, height / 2)
    border.color: Theme.outline

    MouseArea { anchors.fill: parent }
}
