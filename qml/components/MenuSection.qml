import QtQuick
import QtQuick.Layouts

// Heading of a group of games on the main menu.
Text {
    id: root

    Layout.fillWidth: true
    Layout.topMargin: Theme.spaceS
    color: Theme.textSecondary
    font.pixelSize: Theme.fontCaption
    font.weight: Theme.weightBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: Theme.capsSpacing
}
