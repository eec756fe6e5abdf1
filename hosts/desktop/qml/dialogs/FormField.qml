import QtQuick
import "../controls"

SceneItem {
    id: field

    property alias icon: glyph.name
    property string placeholder: node.placeholder
    property alias inputMethodHints: input.inputMethodHints
    // Whether the scene object has a "Toggle" that shows and hides the text.
    property bool revealable: false

    signal accepted()

    // The core has the last word on the text, since it refuses some characters.
    function follow() {
        const caret = node.caret;
        if (input.text !== node.text)
            input.text = node.text;
        if (input.cursorPosition !== caret && input.selectedText === "")
            input.cursorPosition = caret;
    }

    width: parent.width
    height: 52

    Connections {
        target: field.node
        function onChanged() { field.follow(); }
        function onFocusRequested() { input.forceActiveFocus(); }
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.surface
        border.color: cross.shown ? Theme.danger : input.activeFocus ? Theme.accent : Theme.outline

        Behavior on border.color { ColorAnimation { duration: Theme.quick } }
    }
    Icon { id: glyph; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 20; color: Theme.mutedText }
    TextInput {
        id: input
        x: 46
        width: trailing.x - x - 4
        height: parent.height
        clip: true
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.textOnAccent
        font.family: Theme.font
        font.pixelSize: Theme.bodyText
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.node.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        selectByMouse: true
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: field.placeholder
        onAccepted: field.accepted()
        onCursorPositionChanged: field.node.moveCaret(cursorPosition)
        onTextEdited: {
            field.node.edit(text, cursorPosition);
            field.follow();
        }

        TapHandler { onTapped: field.node.click() }
        Label {
            height: parent.height
            visible: input.text === "" && input.preeditText === ""
            text: field.placeholder
            color: Theme.mutedText
        }
    }
    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: field.revealable ? 4 : 14
        height: parent.height

        component Marker: SceneItem {
            property alias icon: mark.name
            property alias color: mark.color

            width: 20
            height: parent.height

            Icon { id: mark; anchors.centerIn: parent; size: 20 }
        }

        Marker { path: field.path + "/Success"; icon: "check"; color: Theme.accent }
        Marker { id: cross; path: field.path + "/Error"; icon: "error_outline"; color: Theme.danger }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: field.revealable
            sourceComponent: IconButton {
                path: field.path + "/Toggle"
                flat: true
                icon: node.sprite
                iconSize: 20
                iconColor: Theme.mutedText
                description: qsTrId("dialogs.showPassword")
            }
        }
    }
}
