import QtQuick
import "capture"
import "device"
import "dialogs"
import "hud"
import "surroundings"
import "upload"
import "web"
import "world"

// The layers of the screen, from the back to the front.
Item {
    World { id: world; objectName: "world"; anchors.fill: parent }

    // All that a camera does not see.
    Item {
        objectName: "interface"
        anchors.fill: parent

        MouseArea { anchors.fill: parent; onPressed: appWindow.notePressOnWorld() }

        WorldWidgets { anchors.fill: parent }
        CaptureControls { anchors.fill: parent }
        UploadBadge { anchors.fill: parent }
        Hud { anchors.fill: parent }
        Surroundings { anchors.fill: parent }
        FaceMaskPicker { anchors.fill: parent }
        CaptureOverlays { anchors.fill: parent }
        Dialogs { anchors.fill: parent }
        BrowserLayer { anchors.fill: parent; backdrop: world }
        BusyScreen { anchors.fill: parent }
        CaptureHint { anchors.fill: parent }
        ModalBox { anchors.fill: parent }
        Splash { anchors.fill: parent }
        SystemPrompts { anchors.fill: parent }
    }
}
