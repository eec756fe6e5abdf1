import QtQuick
import "../controls"

// The controls for what lies around the user.
Item {
    id: surroundings

    readonly property int firstRow: 96

    Radar {
        id: radar
        x: parent.width - width - Theme.margin
        y: surroundings.firstRow
    }
    AdsStrip {
        anchors.fill: parent
        anchors.bottomMargin: 250
    }
    PillButton {
        path: "TutorialManager/Skip"
        x: radar.x - width - 8
        y: surroundings.firstRow + 56
        height: Theme.touchTarget
        text: qsTrId("surroundings.skipTutorial")
    }

    // The press that closes the wheel does nothing else.
    MouseArea {
        anchors.fill: parent
        enabled: selector.wheelOpen
    }
    LayerSelector {
        id: selector
        x: Theme.margin
        y: surroundings.firstRow
        width: radar.x - x - 8
    }
}
