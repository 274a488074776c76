import QtQuick
import QtQuick.Layouts

// Title block of a screen, drawn on the accent band. A results screen has a bar
// on top with the back control (it does what the back key does) and, while the
// screen's requests are in flight, a busy indicator. Below: a small badge (the
// lottery that runs the game), the game's name and a subtitle. The block grows
// with the system font.
Item {
    id: root

    property string title
    property string subtitle
    property string badge
    property bool backControl: false
    property bool busy: false

    implicitWidth: Theme.screenWidth
    implicitHeight: (bar.visible ? bar.implicitHeight + Theme.spaceS : Theme.spaceXl) + column.implicitHeight
                    + Theme.spaceS + Theme.spaceL

    RowLayout {
        id: bar

        visible: root.backControl
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            leftMargin: Theme.spaceS
            rightMargin: Theme.spaceL
            topMargin: Theme.spaceS
        }
        spacing: Theme.spaceS

        HeaderButton {
            id: back

            objectName: "BackControl"
            handler: "GoBack"
            text: qsTr("Back to the games")

            BackIcon {
                anchors.centerIn: parent
                color: Theme.textOnAccent
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Spinner {
            objectName: "BusyIndicator"
            running: root.busy
        }
    }

    ColumnLayout {
        id: column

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
                Accessible.ignored: true
            }
        }

        Text {
            Layout.fillWidth: true
            text: root.title
            color: Theme.textOnAccent
            font.pixelSize: Theme.fontScreenTitle
            font.weight: Theme.weightBold
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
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
