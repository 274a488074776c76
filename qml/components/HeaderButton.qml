import QtQuick
import QtQuick.Controls

// A round control on a screen's accent band (the back control): a soft disc with
// an icon, a ring when it has the keyboard focus. `handler` names the component
// handler it runs.
AbstractButton {
    id: root

    property string handler
    default property alias glyph: holder.data

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: width / 2
        color: root.down ? Theme.onAccentOverlayStrong : Theme.onAccentOverlay
        border.width: root.activeFocus ? Theme.focusWidth : 0
        border.color: Theme.textOnAccent
    }

    contentItem: Item {
        id: holder
    }
}
