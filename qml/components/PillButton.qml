import QtQuick
import QtQuick.Controls

// A rounded button of the notices: filled (the main choice), tonal or plain text.
// `handler` names the action the button triggers.
AbstractButton {
    id: root

    enum Kind { Filled, Tonal, Plain }

    property string handler
    property int kind: PillButton.Filled
    property color accent: Theme.brand

    implicitWidth: Math.max(Theme.buttonHeight * 2, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.buttonHeight
    focusPolicy: Qt.StrongFocus
    leftPadding: Theme.spaceXl
    rightPadding: Theme.spaceXl

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: height / 2
        color: root.kind === PillButton.Filled ? root.accent
             : root.kind === PillButton.Tonal ? Theme.soft(root.accent)
             : Theme.clear

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressedOverlay
            visible: root.down
        }

        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -Theme.focusWidth
            radius: height / 2
            color: Theme.clear
            border.width: Theme.focusWidth
            border.color: Theme.focusRing
            visible: root.visualFocus
        }
    }

    contentItem: Text {
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.kind === PillButton.Filled ? Theme.textOnAccent
             : root.kind === PillButton.Tonal ? (Theme.dark ? Theme.textPrimary : root.accent)
             : Theme.textSecondary
        font.pixelSize: Theme.fontBody
        font.weight: Theme.weightMedium
        elide: Text.ElideRight
    }
}
