import QtQuick
import Vantle
import "../controls"

// The content creator's row of pages.
SceneItem {
    id: creator

    path: "SpotCreator (Landscape)"

    SceneNode { id: row; path: creator.path + "/Pages" }

    Panel {
        id: frame
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -50
        width: Math.min(parent.width - 2 * Theme.margin, 440)
        height: 190
        color: Theme.surface
        clip: true

        Repeater {
            model: row.children

            Item {
                id: sheet

                readonly property SceneNode node: model.child

                x: (row.anchorMin.x + node.anchorMin.x) * frame.width
                width: frame.width
                height: frame.height

                Column {
                    y: 24
                    width: parent.width

                    Paragraph { heading: true; text: qsTrId("dialogs.creatorTitle") }
                    Paragraph { topPadding: 6; text: qsTrId("dialogs.creatorPage").arg(index + 1) }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    spacing: 12

                    PillButton { base: sheet.node; path: "Back"; width: 130; text: qsTrId("dialogs.back") }
                    PillButton { base: sheet.node; path: "Next"; width: 130; text: qsTrId("dialogs.next"); primary: true }
                }
            }
        }
    }
}
