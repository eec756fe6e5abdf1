import QtQuick
import "../controls"

SceneItem {
    readonly property int inset: 24

    anchors.fill: parent
    fadeDuration: Theme.steady
}
