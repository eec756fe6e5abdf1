import QtQuick
import "../controls"

NoticePage {
    id: permission

    property alias confirmText: confirm.text
    // Whether the scene object has a "Skip".
    property bool skippable: false

    Outcome { page: permission }
    BigButton { id: confirm; page: permission }
    Item {
        width: parent.width
        height: Theme.touchTarget + 4

        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            active: permission.skippable
            sourceComponent: TextButton { path: permission.path + "/Skip"; text: qsTrId("dialogs.skip") }
        }
    }
}
