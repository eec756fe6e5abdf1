pragma Singleton
import QtQuick

QtObject {
    readonly property color accent: "#5EE0C0"
    readonly property color textOnAccent: "#06231C"
    readonly property color background: "#0B1020"
    readonly property color surface: "#182036"
    // Of controls that float over the world.
    readonly property color glass: "#B30B1020"
    readonly property color outline: "#26FFFFFF"
    readonly property color text: "#F4F7FB"
    readonly property color mutedText: "#A3AEC4"
    readonly property color danger: "#FF6B7A"

    readonly property string font: "Inter"
    readonly property string iconFont: "Material Icons"
    readonly property int smallText: 13
    readonly property int bodyText: 16
    readonly property int titleText: 26

    readonly property int margin: 16
    readonly property int radius: 18
    readonly property int touchTarget: 44

    // Milliseconds.
    readonly property int quick: 150
    readonly property int steady: 250
    readonly property int slow: 400
}
