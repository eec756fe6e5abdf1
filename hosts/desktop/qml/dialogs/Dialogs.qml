import QtQuick
import Vantle
import "../controls"

Item {
    SceneNode { id: versionText; path: "Dialogs/IncompatibleVersion/Text" }

    SpotCreator { anchors.fill: parent }

    // One ground for all dialogs, so that the world does not show through between two of them.
    Rectangle {
        id: ground

        readonly property bool wanted: Array.from(pages.children).some(page => page.shown)

        objectName: "dialogs"
        anchors.fill: parent
        opacity: wanted ? 1 : 0
        visible: opacity > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.background, "#284050D0") }
            GradientStop { position: 0.6; color: Theme.background }
        }

        Behavior on opacity { NumberAnimation { duration: ground.opacity > 0 ? Theme.slow : 0 } }

        MouseArea { anchors.fill: parent; enabled: ground.wanted }
    }

    Item {
        id: pages
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 440)
        height: parent.height

        WelcomePage { path: "Dialogs/Onboarding" }
        LoginPage { path: "Dialogs/Login" }
        RegisterPage { path: "Dialogs/Register" }
        ResetPasswordPage { path: "Dialogs/ResetPassword" }

        PermissionPage {
            path: "Dialogs/Location"
            icon: "place"
            title: qsTrId("dialogs.locationTitle")
            text: qsTrId("dialogs.locationText")
            confirmText: qsTrId("dialogs.locationConfirm")
            skippable: true
        }
        PermissionPage {
            path: "Dialogs/Camera"
            icon: "photo_camera"
            title: qsTrId("dialogs.cameraTitle")
            text: qsTrId("dialogs.cameraText")
            confirmText: qsTrId("dialogs.cameraConfirm")
        }
        PermissionPage {
            path: "Dialogs/Microphone"
            icon: "mic"
            title: qsTrId("dialogs.microphoneTitle")
            text: qsTrId("dialogs.microphoneText")
            confirmText: qsTrId("dialogs.microphoneConfirm")
        }
        PermissionPage {
            path: "Dialogs/BackgroundLocation"
            icon: "explore"
            title: qsTrId("dialogs.backgroundTitle")
            text: qsTrId("dialogs.backgroundText")
            confirmText: qsTrId("dialogs.backgroundConfirm")
            skippable: true
        }
        PermissionPage {
            path: "Dialogs/Notifications"
            icon: "notifications_active"
            title: qsTrId("dialogs.notificationsTitle")
            text: qsTrId("dialogs.notificationsText")
            confirmText: qsTrId("dialogs.notificationsConfirm")
            skippable: true
        }

        NoticePage {
            id: username
            path: "Dialogs/CheckUsername"
            icon: "person"
            title: qsTrId("dialogs.usernameTitle")
            text: qsTrId("dialogs.usernameText")

            BigButton { page: username; text: qsTrId("dialogs.usernameConfirm") }
        }
        NoticePage {
            path: "Dialogs/IncompatibleVersion"
            icon: "system_update"
            title: qsTrId("dialogs.updateTitle")
            text: versionText.text
        }
    }
}
