import QtQuick
import QtMultimedia

VideoOutput {
    fillMode: VideoOutput.PreserveAspectCrop
    Component.onCompleted: worldView.feed.showOn(videoSink)
}
