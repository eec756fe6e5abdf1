import QtQuick
import "../controls"

// What follows the big button wherever a sign-in can start: the providers, a link and the small print.
Column {
    id: ways

    required property Item page
    property string linkName
    property alias question: link.question
    property alias linkText: link.text

    width: parent.width

    Item {
        width: parent.width
        height: 38

        Label {
            id: caption
            anchors.centerIn: parent
            text: qsTrId("dialogs.orContinueWith")
            color: Theme.mutedText
            font.pixelSize: Theme.smallText
        }
        Repeater {
            model: 2

            Rectangle {
                x: index * (parent.width - width)
                y: parent.height / 2
                width: (parent.width - caption.width) / 2 - 12
                height: 1
                color: Theme.outline
            }
        }
    }
    Row {
        id: providers

        readonly property int count: apple.node.activeSelf ? 3 : 2
        readonly property real each: (ways.width - (count - 1) * spacing) / count

        spacing: 8

        PillButton { id: apple; path: ways.page.path + "/Apple"; text: "Apple"; width: providers.each; height: 46; shown: node.activeSelf }
        PillButton { path: ways.page.path + "/Facebook"; text: "Facebook"; width: providers.each; height: 46 }
        PillButton { path: ways.page.path + "/Google"; text: "Google"; width: providers.each; height: 46 }
    }
    Item { width: 1; height: 6 }
    TextButton { id: link; anchors.horizontalCenter: parent.horizontalCenter; path: ways.page.path + "/" + ways.linkName }
    SceneText {
        path: ways.page.path + "/Legal"
        width: parent.width
        visible: true
        text: qsTrId("dialogs.legal")
        textFormat: Text.StyledText
        color: Theme.mutedText
        linkColor: Theme.text
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        onLinkActivated: id => node.clickLink(id)
    }
}
