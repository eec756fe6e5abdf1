import QtQuick
import "../controls"

// What a phone's own system would draw over the app.
Item {
    SystemSheet {
        objectName: "shareSheet"
        anchors.fill: parent
        open: shareSheet.open
        onClickedOutside: shareSheet.dismiss()

        Label {
            width: parent.width
            bottomPadding: 4
            text: shareSheet.title || qsTrId("app.share")
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        Rectangle {
            width: parent.width
            height: offer.height + 28
            radius: 14
            color: Theme.background

            Icon {
                x: 14
                y: 14
                name: shareSheet.isFile ? "insert_drive_file" : "subject"
                color: Theme.accent
            }
            Column {
                id: offer
                x: 50
                y: 14
                width: parent.width - x - 14
                spacing: 4

                Label {
                    width: parent.width
                    visible: text !== ""
                    text: shareSheet.subject
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    font.weight: Font.DemiBold
                }
                Label {
                    width: parent.width
                    text: shareSheet.text
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 6
                    font.pixelSize: 14
                }
            }
        }
        SystemButton {
            objectName: "shareCopy"
            primary: true
            text: qsTrId("app.copy")
            onClicked: shareSheet.copy()
        }
        SystemButton {
            objectName: "shareDismiss"
            text: qsTrId("common.close")
            onClicked: shareSheet.dismiss()
        }
    }

    SystemSheet {
        id: prompt

        readonly property var icons: ({
            CAMERA: "photo_camera",
            RECORD_AUDIO: "mic",
            WRITE_EXTERNAL_STORAGE: "folder",
            ACCESS_FINE_LOCATION: "place",
            ACCESS_BACKGROUND_LOCATION: "my_location"
        })
        readonly property string asked: permissionPrompt.permission
        // Stays while the card fades out.
        property string shown

        objectName: "permissionPrompt"
        anchors.fill: parent
        open: asked !== ""
        onAskedChanged: if (asked !== "") shown = asked

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: prompt.icons[prompt.shown] ?? "lock"
            size: 36
            color: Theme.accent
        }
        Label {
            width: parent.width
            bottomPadding: 10
            text: qsTrId("app.permission." + (prompt.shown in prompt.icons ? prompt.shown : "other"))
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 18
            font.weight: Font.Medium
        }
        SystemButton {
            objectName: "permissionAllow"
            primary: true
            text: qsTrId("app.allow")
            onClicked: permissionPrompt.answer(true)
        }
        SystemButton {
            objectName: "permissionDeny"
            text: qsTrId("app.deny")
            onClicked: permissionPrompt.answer(false)
        }
    }
}
