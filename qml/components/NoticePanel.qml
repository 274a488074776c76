import QtQuick
import QtQuick.Layouts

// A modal notice over the whole screen: a dimmed backdrop that takes every touch,
// and a centred card with an emblem, a title, a message and the notice's buttons.
Rectangle {
    id: root

    property string title
    property string message
    property string emblem
    property color accent: Theme.brand
    default property alias actions: buttons.data

    anchors.fill: parent
    color: Theme.scrim
    z: 10
    // Shown, the notice takes the keyboard: its first button gets the focus.
    onVisibleChanged: {
        if (root.visible && buttons.children.length > 0)
            (buttons.children[0] as Item).forceActiveFocus(Qt.OtherFocusReason)
    }

    Accessible.role: Accessible.Dialog
    Accessible.name: root.title

    MouseArea {
        // Touches outside the card must not reach the screen below.
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spaceXl, Theme.screenWidth - 2 * Theme.spaceXl)
        implicitHeight: card.implicitHeight + 2 * Theme.spaceXl
        height: implicitHeight
        radius: Theme.radiusL
        color: Theme.surface

        ColumnLayout {
            id: card

            anchors {
                left: parent.left
                right: parent.right
                top: parent.top
                margins: Theme.spaceXl
            }
            spacing: Theme.spaceM

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: Theme.ballLarge + Theme.spaceL
                implicitHeight: implicitWidth
                radius: width / 2
                color: Theme.soft(root.accent)

                Text {
                    anchors.centerIn: parent
                    text: root.emblem
                    color: root.accent
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Theme.weightBold
                }
            }

            Text {
                Layout.fillWidth: true
                text: root.title
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.textPrimary
                font.pixelSize: Theme.fontTitle
                font.weight: Theme.weightBold
            }

            Text {
                Layout.fillWidth: true
                text: root.message
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                lineHeight: 1.2
                color: Theme.textSecondary
                font.pixelSize: Theme.fontBody
            }

            ColumnLayout {
                id: buttons

                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceS
                spacing: Theme.spaceS
            }
        }
    }
}
