import QtQuick
import "../controls"

Ring {
    id: spinner
    width: 44
    height: 44
    fill: 0.7
    color: Theme.accent

    RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: spinner.visible }
}
