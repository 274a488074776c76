import QtQuick
import QtQuick.Layouts

// Title block of a screen, drawn on the accent band: a small badge (the lottery
// that runs the game), the game's name and a subtitle.
Item {
    id: root

    property string title
    property string subtitle
    property string badge

    implicitWidth: Theme.screenWidth
    implicitHeight: Theme.headerHeight

    ColumnLayout {
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            leftMargin: Theme.spaceXl
            rightMargin: Theme.spaceXl
            bottomMargin: Theme.spaceL
        }
        spacing: Theme.spaceXs

        Rectangle {
            visible: root.badge.length > 0
            implicitWidth: badgeText.implicitWidth + 2 * Theme.spaceS
            implicitHeight: badgeText.implicitHeight + Theme.spaceXs
            radius: height / 2
            color: Theme.onAccentOverlayStrong

            Text {
                id: badgeText

                anchors.centerIn: parent
                text: root.badge
                color: Theme.textOnAccent
                font.pixelSize: Theme.fontTiny
                font.weight: Theme.weightBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: Theme.capsSpacing
            }
        }

        Text {
            Layout.fillWidth: true
            text: root.title
            color: Theme.textOnAccent
            font.pixelSize: Theme.fontHeadline + 4
            font.weight: Theme.weightBold
            elide: Text.ElideRight
        }

        Text {
            Layout.fillWidth: true
            visible: root.subtitle.length > 0
            text: root.subtitle
            color: Theme.textOnAccentSoft
            font.pixelSize: Theme.fontLabel
            elide: Text.ElideRight
        }
    }
}
