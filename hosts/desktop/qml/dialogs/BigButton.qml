import QtQuick
import "../controls"

PillButton {
    required property Item page

    path: page.path + "/Confirm"
    width: parent.width
    primary: true
}
