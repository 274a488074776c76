import QtQuick
import QtQuick.Layouts

// The first line of a game's EZmatch table: its date, winners and prize, side by
// side as three figures.
Card {
    id: root

    property color accent: Theme.brand
    property string game

    title: qsTr("EZmatch")
    note: qsTr("Instant add-on")

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceS

        Figure {
            caption: qsTr("Date")
            name: "EzMatchDateObj"
            spokenContext: root.game + ", " + qsTr("EZmatch")
            accent: root.accent
        }

        Figure {
            caption: qsTr("Winners")
            name: "EzmatchWinnerNumberObj"
            spokenContext: root.game + ", " + qsTr("EZmatch")
            accent: root.accent
        }

        Figure {
            caption: qsTr("Prize")
            name: "EzmatchPrizeAmountObj"
            spokenContext: root.game + ", " + qsTr("EZmatch")
            accent: root.accent
        }
    }
}
