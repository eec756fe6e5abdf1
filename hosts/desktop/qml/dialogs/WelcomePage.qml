import QtQuick
import Vantle
import "../controls"
import "drawings.js" as Drawings

DialogPage {
    id: welcome

    SceneNode { id: pictures; path: welcome.path + "/Pictures" }
    SceneNode { id: dot; path: welcome.path + "/Dots/Selected" }
    SceneNode { id: failure; path: welcome.path + "/Error" }

    Item {
        id: stage
        width: parent.width
        anchors.top: parent.top
        anchors.topMargin: 28
        anchors.bottom: dots.top
        clip: true

        Repeater {
            id: slides
            model: pictures.children

            Column {
                id: slide

                readonly property string topic: model.child.name.toLowerCase()

                x: (index + pictures.anchorMin.x) * stage.width + welcome.inset
                y: Math.round((stage.height - picture.height - 140) / 2)
                width: stage.width - 2 * welcome.inset

                Canvas {
                    id: picture
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.max(1, Math.min(300, slide.width, stage.height - 140))
                    height: width
                    onPaint: Drawings.draw(getContext("2d"), slide.topic, width)
                }
                Paragraph { heading: true; topPadding: 22; text: qsTrId(`dialogs.${slide.topic}Title`) }
                Paragraph { topPadding: 8; text: qsTrId(`dialogs.${slide.topic}Text`) }
            }
        }
    }
    Item {
        id: dots

        readonly property real diameter: (dot.anchorMax.x - dot.anchorMin.x) * width

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: foot.top
        anchors.bottomMargin: outcome.visible ? 8 : 22
        width: 96
        height: diameter

        component Dot: Rectangle {
            width: height
            height: parent.height
            radius: height / 2
        }

        Repeater {
            model: slides.count

            Dot { x: index * (dots.width - width) / (slides.count - 1); color: Qt.alpha(Theme.text, 0.25) }
        }
        Dot { x: dot.anchorMin.x * dots.width; color: Theme.accent }
    }
    Column {
        id: foot
        x: welcome.inset
        width: welcome.width - 2 * welcome.inset
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18

        Outcome { id: outcome; page: welcome; visible: failure.activeSelf }
        BigButton { page: welcome; text: qsTrId("dialogs.createAccount") }
        OtherWays {
            page: welcome
            linkName: "ToLogin"
            question: qsTrId("dialogs.haveAccount")
            linkText: qsTrId("dialogs.signIn")
        }
    }
}
