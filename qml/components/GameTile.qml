import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A game on the main menu: a card in the game's accent with its name, where it is
// played, and a few balls as its mark. Pressing the tile, or Enter or Space while
// it has the keyboard focus (shown by a ring), opens the game's results.
AbstractButton {
    id: root

    property string handler
    property string subtitle
    property string mark
    property color accent: Theme.brand
    property color accentDeep: Theme.brandDeep

    Layout.fillWidth: true
    implicitWidth: (Theme.screenWidth - 2 * Theme.spaceL - Theme.spaceM) / 2
    implicitHeight: Theme.tileHeight
    focusPolicy: Qt.StrongFocus
    padding: Theme.spaceM
    scale: root.down ? 0.97 : 1.0

    Accessible.role: Accessible.Button
    Accessible.name: root.text + ", " + root.subtitle
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: Theme.radiusM
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: root.accentDeep }
            GradientStop { position: 1.0; color: root.accent }
        }
        clip: true

        Rectangle {
            x: parent.width - width * 0.6
            y: -height * 0.4
            width: parent.height * 1.1
            height: width
            radius: width / 2
            color: Theme.onAccentOverlay
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.pressedOverlay
            visible: root.down
        }

        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            radius: parent.radius
            color: Theme.clear
            border.width: Theme.focusWidth
            border.color: Theme.focusRing
            visible: root.activeFocus
        }
    }

    contentItem: ColumnLayout {
        Accessible.ignored: true
        spacing: Theme.spaceXxs

        Label {
            text: root.mark
            color: root.accentDeep
            font.pixelSize: Theme.fontCaption
            font.weight: Theme.weightBold
            topPadding: Theme.spaceXxs
            bottomPadding: Theme.spaceXxs
            leftPadding: Theme.spaceS
            rightPadding: Theme.spaceS

            background: Rectangle {
                radius: height / 2
                color: Theme.ballFace
            }
        }

        Item {
            Layout.fillHeight: true
        }

        Text {
            Layout.fillWidth: true
            text: root.text
            color: Theme.textOnAccent
            font.pixelSize: Theme.fontTitle
            font.weight: Theme.weightBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontLabel
            elide: Text.ElideRight
        }

        Text {
            Layout.fillWidth: true
            text: root.subtitle
            color: Theme.textOnAccentSoft
            font.pixelSize: Theme.fontCaption
            elide: Text.ElideRight
        }
    }

    Behavior on scale {
        NumberAnimation { duration: 90 }
    }
}
