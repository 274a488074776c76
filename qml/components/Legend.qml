import QtQuick
import QtQuick.Layouts

// A small key under a row of balls: a swatch of the ball's colour and its name.
RowLayout {
    id: root

    property string text
    property color swatch: Theme.ballFace
    property color ring: Theme.ballRing

    spacing: Theme.spaceXs

    Rectangle {
        implicitWidth: Theme.spaceM
        implicitHeight: Theme.spaceM
        radius: width / 2
        color: root.swatch
        border.width: Theme.ringWidth
        border.color: root.ring
    }

    Text {
        text: root.text
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
    }
}
