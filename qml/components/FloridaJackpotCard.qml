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

    GridLayout {
        // A rollover notice wider than half the card goes under the caption.
        Layout.fillWidth: true
        columns: chip.wide ? 1 : 2
        columnSpacing: Theme.spaceS
        rowSpacing: Theme.spaceXs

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
            id: chip

            readonly property bool wide: rollover.implicitWidth + 2 * Theme.spaceS > (root.width - 2 * root.padding) / 2

            Layout.maximumWidth: root.width - 2 * root.padding
            visible: !rollover.empty
            implicitWidth: rollover.implicitWidth + 2 * Theme.spaceS
            implicitHeight: rollover.implicitHeight + Theme.spaceXs
            radius: height / 2
            color: Theme.soft(root.accent)

            ValueLabel {
                id: rollover

                anchors.centerIn: parent
                width: Math.min(implicitWidth, chip.width - 2 * Theme.spaceS)
                objectName: "RolloverObj"
                spokenContext: root.game
                skeleton: false
                color: Theme.readable(root.accent)
                font.pixelSize: Theme.fontCaption
                font.weight: Theme.weightBold
                elide: Text.ElideRight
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

    Flow {
        // The date goes onto its own line when it does not fit beside its caption.
        id: next

        Layout.fillWidth: true
        spacing: Theme.spaceXs

        Item {
            width: Theme.spaceS + Theme.spaceXs
            height: caption.height

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.spaceS
                height: Theme.spaceS
                radius: width / 2
                color: root.accent
            }
        }

        ValueLabel {
            id: caption

            width: Math.min(implicitWidth, next.width)
            objectName: "NextOrTopPrizeObj"
            spokenContext: root.game
            skeletonWidth: Theme.skeletonMedium
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            font.weight: Theme.weightBold
            elide: Text.ElideRight
        }

        ValueLabel {
            width: Math.min(implicitWidth, next.width)
            objectName: "nextJackpotDateObj"
            spokenContext: root.game
            skeleton: false
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            elide: Text.ElideRight
        }
    }
}
