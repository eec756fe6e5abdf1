import QtQuick
import Qt.labs.folderlistmodel
import "../controls"

// The desktop's stand-in for a phone's gallery: a file dialog that fits the window.
Rectangle {
    id: dialog

    property string title
    property string patterns
    property alias folder: files.folder
    // With an empty address when the user cancels.
    signal answered(url file)

    objectName: "gallery"
    anchors.fill: parent
    color: Theme.background
    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.quick }

    component BarButton: Icon {
        signal clicked

        width: Theme.touchTarget
        height: Theme.touchTarget
        opacity: enabled ? 1 : 0.3

        MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: parent.clicked() }
    }

    FolderListModel {
        id: files
        nameFilters: dialog.patterns.split(" ")
        caseSensitive: false
        showDirsFirst: true
        showOnlyReadable: true
    }
    MouseArea { anchors.fill: parent }

    Item {
        id: bar
        x: 8; y: 32
        width: parent.width - 16
        height: 56

        BarButton {
            objectName: "gallery-up"
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow_upward"
            enabled: files.parentFolder.toString() !== ""
            onClicked: files.folder = files.parentFolder
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * (Theme.touchTarget + 8)

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: dialog.title === "Pick" ? qsTrId("capture.pick") : dialog.title
                font.weight: Font.DemiBold
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: files.folder.toString().replace("file://", "")
                elide: Text.ElideLeft
                color: Theme.mutedText
                font.pixelSize: Theme.smallText
            }
        }
        BarButton {
            objectName: "gallery-cancel"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            name: "close"
            onClicked: dialog.answered("")
        }
    }

    GridView {
        id: grid
        anchors { fill: parent; margins: 8; topMargin: bar.y + bar.height + 8 }
        cellWidth: Math.floor(width / 3)
        cellHeight: cellWidth + 24
        clip: true
        model: files

        delegate: MouseArea {
            id: cell

            required property string fileName
            required property url fileUrl
            required property bool fileIsDir

            objectName: "gallery/" + fileName
            width: grid.cellWidth
            height: grid.cellHeight
            cursorShape: Qt.PointingHandCursor
            onClicked: fileIsDir ? files.folder = fileUrl : dialog.answered(fileUrl)

            Rectangle {
                id: tile
                x: 4; y: 4
                width: parent.width - 8
                height: width
                radius: 10
                color: Theme.surface

                Icon {
                    anchors.centerIn: parent
                    name: cell.fileIsDir ? "folder" : dialog.patterns.includes("*.png") ? "image" : "movie"
                    size: 40
                    color: cell.fileIsDir ? Theme.accent : Theme.mutedText
                }
                Image {
                    anchors.fill: parent
                    source: !cell.fileIsDir && /\.(png|jpe?g|gif|bmp)$/i.test(cell.fileName) ? cell.fileUrl : ""
                    sourceSize: Qt.size(width * 2, height * 2)
                    fillMode: Image.PreserveAspectCrop
                    autoTransform: true
                    asynchronous: true
                }
            }
            Label {
                anchors { top: tile.bottom; topMargin: 3; left: tile.left; right: tile.right }
                horizontalAlignment: Text.AlignHCenter
                text: cell.fileName
                elide: Text.ElideMiddle
                font.pixelSize: Theme.smallText
            }
        }
    }
    Label {
        anchors.centerIn: parent
        visible: files.status === FolderListModel.Ready && files.count === 0
        text: qsTrId("capture.nothingToPick")
        color: Theme.mutedText
    }
}
