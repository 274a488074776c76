import QtQuick
import QtQuick.Layouts

// Top card of a Florida draw game: the jackpot in large, the caption line of the
// game page with the date it announces (the next jackpot or drawing), and the
// rollover notice as a chip. Games without a jackpot text show a fixed top prize.
Card {
    id: root

    property string caption: qsTr("Jackpot")
    property string fixedPrize
    property color accent: Theme.brand
    property string game

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceS

        Text {
            Layout.fillWidth: true
            text: root.caption
            color: Theme.textMuted
            font.pixelSize: Theme.fontCaption
            font.weight: Theme.weightBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.capsSpacing
        }

        Rectangle {
            visible: !rollover.empty
            implicitWidth: rollover.implicitWidth + 2 * Theme.spaceS
            implicitHeight: rollover.implicitHeight + Theme.spaceXs
            radius: height / 2
            color: Theme.soft(root.accent)

            ValueLabel {
                id: rollover

                anchors.centerIn: parent
                objectName: "RolloverObj"
                spokenContext: root.game
                skeleton: false
                color: Theme.readable(root.accent)
                font.pixelSize: Theme.fontCaption
                font.weight: Theme.weightBold
            }
        }
    }

    Text {
        visible: root.fixedPrize.length > 0
        Layout.fillWidth: true
        text: root.fixedPrize
        color: Theme.readable(root.accent)
        font.pixelSize: Theme.fontHeadline + 4
        font.weight: Theme.weightBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontTitle
    }

    ValueLabel {
        id: jackpot

        // Shown whenever it holds a value; on games with a fixed top prize it may
        // stay empty, and then it takes no room.
        Layout.fillWidth: true
        visible: root.fixedPrize.length === 0 || !jackpot.empty
        objectName: "GameJackpotObj"
        spokenContext: root.game + ", " + root.caption
        skeletonWidth: Theme.skeletonWide
        color: Theme.readable(root.accent)
        font.pixelSize: Theme.fontDisplay + 4
        font.weight: Theme.weightBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontTitle
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.hairline
        color: Theme.divider
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceXs

        Rectangle {
            Layout.rightMargin: Theme.spaceXs
            implicitWidth: Theme.spaceS
            implicitHeight: Theme.spaceS
            radius: width / 2
            color: root.accent
        }

        ValueLabel {
            objectName: "NextOrTopPrizeObj"
            spokenContext: root.game
            skeletonWidth: Theme.skeletonMedium
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            font.weight: Theme.weightBold
        }

        ValueLabel {
            Layout.fillWidth: true
            objectName: "nextJackpotDateObj"
            spokenContext: root.game
            skeleton: false
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            elide: Text.ElideRight
        }
    }
}
