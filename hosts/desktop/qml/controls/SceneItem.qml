import QtQuick
import Vantle
import "."

// An item that stands for a scene object, and fades in and out as that is switched.
Item {
    property alias path: sceneNode.path
    property alias base: sceneNode.base
    readonly property SceneNode node: SceneNode { id: sceneNode }
    property bool shown: sceneNode.active
    property int fadeDuration: Theme.quick

    opacity: shown ? 1 : 0
    visible: opacity > 0
    enabled: shown

    Behavior on opacity { NumberAnimation { duration: fadeDuration } }
}
