import QtQuick
import "."

// A button without a look of its own.
SceneItem {
    id: button

    readonly property alias pressed: area.pressed
    property string description

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    scale: pressed && node.interactable ? 0.94 : 1
    Accessible.role: Accessible.Button
    Accessible.name: description
    Accessible.onPressAction: node.click()

    Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }

    MouseArea {
        id: area
        anchors.fill: parent
        z: 1
        cursorShape: button.node.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: button.node.press()
        onReleased: button.node.release()
        onCanceled: button.node.release()
        onClicked: button.node.click()
    }
}
