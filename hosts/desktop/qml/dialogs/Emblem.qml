import QtQuick
import "../controls"

// An icon in rings of light.
Item {
    id: emblem

    property alias icon: glyph.name

    height: width

    Repeater {
        model: [{ share: 1, strength: 0.06 }, { share: 0.77, strength: 0.12 }, { share: 0.54, strength: 1 }]

        Rectangle {
            anchors.centerIn: parent
            width: 2 * Math.round(emblem.width * modelData.share / 2)
            height: width
            radius: width / 2
            color: Qt.alpha(Theme.accent, modelData.strength)
        }
    }
    Icon { id: glyph; anchors.centerIn: parent; size: 2 * Math.round(emblem.width * 0.14); color: Theme.textOnAccent }
}
