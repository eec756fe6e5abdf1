import QtQuick
import "../controls"

// A heading over a column of controls. It scrolls where the screen is too short.
DialogPage {
    id: page

    property alias title: heading.text
    property alias text: explanation.text
    property alias icon: emblem.icon
    default property alias controls: column.data

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, column.height + 48)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: page.inset
            y: Math.round((parent.height - height) / 2)
            width: page.width - 2 * page.inset

            Emblem { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; width: 120; visible: page.height >= 740 }
            Paragraph { id: heading; heading: true; topPadding: emblem.visible ? 18 : 0 }
            Paragraph { id: explanation; topPadding: 6; bottomPadding: 22 }
        }
    }
}
