pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// The latest draw of a Florida draw game: its date and its winning numbers as
// large balls, in page order. On some games the last ball is a bonus ball; others
// add a multiplier ball (`multiplierName` names its label) after the numbers.
// A key under the balls names the colours.
Card {
    id: root

    property int ballCount: 6
    property bool lastBallExtra: false
    property string multiplierName
    property string numbersCaption: qsTr("Winning numbers")
    property string extraCaption
    property color accent: Theme.brand
    property string game
    readonly property string spokenDraw: root.game + ", " + qsTr("latest draw")
    property color extraColor: Theme.gold
    property color extraTextColor: Theme.ballText
    readonly property int slots: root.ballCount + (root.multiplierName.length > 0 ? 1 : 0)
    readonly property int diameter: Math.min(Theme.ballLarge,
                                             Math.floor((root.width - 2 * root.padding - (root.slots - 1) * Theme.spaceS) / root.slots))

    title: qsTr("Latest draw")

    ValueLabel {
        Layout.fillWidth: true
        Layout.topMargin: -Theme.spaceXs
        objectName: "RecentDateObj"
        spokenContext: root.spokenDraw + ", " + qsTr("date")
        skeletonWidth: Theme.skeletonLong
        color: Theme.textSecondary
        font.pixelSize: Theme.fontLabel
        elide: Text.ElideRight
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spaceXs
        spacing: Theme.spaceS

        Repeater {
            model: root.ballCount

            delegate: Ball {
                required property int index
                property int slot: index

                objectName: "RecentBallsObj"
                spokenContext: root.spokenDraw
                spokenLabel: extra ? root.extraCaption : qsTr("ball %1").arg(index + 1)
                diameter: root.diameter
                accent: root.accent
                extra: root.lastBallExtra && index === root.ballCount - 1
                extraColor: root.extraColor
                extraTextColor: root.extraTextColor
            }
        }

        Ball {
            visible: root.multiplierName.length > 0
            objectName: root.multiplierName
            spokenContext: root.spokenDraw
            spokenLabel: root.extraCaption
            diameter: root.diameter
            extra: true
            accent: root.accent
            extraColor: root.extraColor
            extraTextColor: root.extraTextColor
        }
    }

    Flow {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width - 2 * root.padding
        spacing: Theme.spaceM

        Legend {
            text: root.numbersCaption
            swatch: Theme.ballFace
            ring: root.accent
        }

        Legend {
            visible: root.extraCaption.length > 0
            text: root.extraCaption
            swatch: root.extraColor
            ring: root.extraColor
        }
    }
}
