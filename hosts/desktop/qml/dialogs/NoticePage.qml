import QtQuick
import "../controls"

// One message under a large icon, with its controls at the foot.
DialogPage {
    id: page

    property alias icon: emblem.icon
    property alias title: heading.text
    property alias text: explanation.text
    default property alias controls: foot.data

    Column {
        x: page.inset
        y: Math.round(page.height * 0.44 - emblem.height)
        width: page.width - 2 * page.inset

        Emblem { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; width: 2 * Math.round(Math.min(110, page.height / 7)) }
        Paragraph { id: heading; heading: true; topPadding: 32 }
        Paragraph { id: explanation; topPadding: 12 }
    }
    Column {
        id: foot
        x: page.inset
        width: page.width - 2 * page.inset
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page.inset
    }
}
