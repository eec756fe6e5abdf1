import QtQuick
import "../controls"

// A dialog's error or success text. It keeps room for two lines, so that the button below stays put.
Item {
    id: outcome

    required property Item page

    component Line: SceneText {
        anchors.centerIn: parent
        width: parent.width
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
    }

    width: parent.width
    height: Math.max(44, error.visible ? error.height + 8 : 0)

    Line { id: error; path: outcome.page.path + "/Error"; color: Theme.danger }
    Line { path: outcome.page.path + "/Success"; color: Theme.accent }
}
