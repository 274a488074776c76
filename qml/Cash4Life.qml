import QtQuick
import Lottery

// Cash4Life: the top prize and the next drawing, the latest draw with its Cash
// Ball, the nine-level prize table and ten earlier draws with their Cash Balls.
ResultsPage {
    id: root

    title: qsTr("Cash4Life")
    badge: qsTr("Florida Lottery")
    subtitle: qsTr("Five numbers and a Cash Ball · latest results")
    accent: Theme.cash4Life
    accentDeep: Theme.cash4LifeDeep

    FloridaJackpotCard {
        game: root.title
        caption: qsTr("Top prize")
        fixedPrize: qsTr("$1,000 a day for life")
        accent: root.accent
    }

    LatestDrawCard {
        game: root.title
        ballCount: 6
        lastBallExtra: true
        extraCaption: qsTr("Cash Ball")
        accent: root.accent
        extraColor: Theme.cash4LifeExtra
        extraTextColor: Theme.ballText
    }

    Card {
        title: qsTr("Prizes of the latest draw")

        PrizeTable {
            game: root.title
            rows: 9
            accent: Theme.readable(root.accent)
            columns: [
                { title: qsTr("Match"), name: "PrizeLevelObj", weight: 1.0 },
                { title: qsTr("Winners"), name: "WinnersObj", weight: 0.9 },
                { title: qsTr("Prize"), name: "PrizeAmountObj", weight: 1.9 }
            ]
        }
    }

    DrawHistoryCard {
        game: root.title
        ballCount: 5
        extraName: "BallsMultiplierObj"
        extraBallName: qsTr("Cash Ball")
        extraIsBall: true
        accent: root.accent
        extraColor: Theme.cash4LifeExtra
        extraTextColor: Theme.ballText
    }
}
