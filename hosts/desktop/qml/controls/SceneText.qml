import QtQuick
import Vantle
import "."

Label {
    property alias path: sceneNode.path
    property alias base: sceneNode.base
    readonly property SceneNode node: SceneNode { id: sceneNode }

    text: sceneNode.text
    color: sceneNode.color
    visible: sceneNode.active
}
