import QtQuick
import "."

SceneButton {
    id: button

    property alias icon: glyph.name
    property alias iconSize: glyph.size
    property alias iconColor: glyph.color
    // Without its own ground, for use on a panel.
    property bool flat: false

    Panel {
        anchors.fill: parent
        radius: height / 2
        visible: !button.flat
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        opacity: button.node.interactable ? 1 : 0.4
    }
}
