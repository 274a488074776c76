pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// Results of a multi-state jackpot game (Powerball, Mega Millions): the jackpot and
// the next draw, the latest draw's balls, and the last ten draws with their
// weekday, date, multiplier and six balls. The sixth ball of a draw is the game's
// bonus ball. The latest-draw card repeats the first history line in large.
ResultsPage {
    id: root

    property color extraColor: root.accent
    property color extraTextColor: Theme.textOnAccent
    property string extraBallName
    property string multiplierName
    property HistoryRow latestRow: null

    function latestNote(): string {
        if (!root.latestRow)
            return ""
        const day = root.latestRow.dayText
        const date = root.latestRow.dateText
        return day.length > 0 && date.length > 0 ? day + " · " + date : day + date
    }

    subtitle: qsTr("Multi-state game · latest results")

    Card {
        ValueLabel {
            objectName: "JackpotObj"
            spokenContext: root.title
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceXs
            skeletonWidth: Theme.skeletonWide
            color: Theme.readable(root.accent)
            font.pixelSize: Theme.fontDisplay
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
            spacing: Theme.spaceS

            Rectangle {
                implicitWidth: Theme.spaceS
                implicitHeight: Theme.spaceS
                radius: width / 2
                color: root.accent
            }

            ValueLabel {
                objectName: "DrawCloseObj"
                spokenContext: root.title
                Layout.fillWidth: true
                skeletonWidth: Theme.skeletonWide
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
                font.weight: Theme.weightMedium
                elide: Text.ElideRight
            }
        }
    }

    Card {
        id: latest

        title: qsTr("Latest draw")
        note: root.latestNote()

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceXs
            spacing: Theme.spaceS

            Repeater {
                model: 6

                delegate: Ball {
                    required property int index

                    text: root.latestRow && root.latestRow.ballItems.length > index ? root.latestRow.ballItems[index].text : ""
                    diameter: Math.min(Theme.ballLarge, Math.floor((latest.width - 2 * latest.padding - 5 * Theme.spaceS) / 6))
                    accent: root.accent
                    extra: index === 5
                    spokenContext: root.latestRow ? root.latestRow.spokenDraw : root.title
                    spokenLabel: extra ? root.extraBallName : qsTr("ball %1").arg(index + 1)
                    extraColor: root.extraColor
                    extraTextColor: root.extraTextColor
                }
            }
        }

        Flow {
            // The key wraps onto more lines when the card is narrow or the text large.
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: latest.width - 2 * latest.padding
            Layout.topMargin: Theme.spaceXs
            spacing: Theme.spaceS

            Legend {
                text: qsTr("White balls")
                swatch: Theme.ballFace
                ring: root.accent
            }

            Legend {
                text: root.extraBallName
                swatch: root.extraColor
                ring: root.extraColor
            }

            Legend {
                readonly property string multiplier: root.latestRow ? root.latestRow.extraText : ""

                visible: multiplier.length > 0
                text: root.multiplierName + " " + multiplier
                swatch: Theme.soft(root.accent)
                ring: root.accent
            }
        }
    }

    Card {
        title: qsTr("Last 10 draws")
        note: root.multiplierName

        Repeater {
            model: 10
            onItemAdded: (index, item) => {
                if (index === 0)
                    root.latestRow = item as HistoryRow
            }

            delegate: HistoryRow {
                required property int index

                row: index
                divider: index > 0
                dayName: "DayObj"
                dateName: "DateObj"
                ballName: "BallsObj"
                extraName: "MultiplierObj"
                ballCount: 6
                lastBallExtra: true
                game: root.title
                extraBallName: root.extraBallName
                extraValueName: root.multiplierName
                accent: root.accent
                extraColor: root.extraColor
                extraTextColor: root.extraTextColor
            }
        }
    }
}
