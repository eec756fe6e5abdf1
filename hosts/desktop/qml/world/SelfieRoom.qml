import QtQuick

// What the drawn world shows to the selfie camera. The head is drawn where the face is tracked.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: "#27305C" }
        GradientStop { position: 0.55; color: "#7C5A86" }
        GradientStop { position: 1; color: "#D98F7A" }
    }

    // Sized by the height alone, like the camera's field of view.
    Image {
        anchors.centerIn: parent
        width: parent.height
        height: parent.height
        source: "qrc:/assets/pictures/room.svg"
        sourceSize: Qt.size(width, height)
    }
}
