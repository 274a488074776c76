import QtQuick
import Lottery

// Florida Lotto: the jackpot, the latest draw with its Xtra multiplier, the prize
// table with its Lotto and Xtra columns, the EZmatch line and ten earlier draws.
ResultsPage {
    id: root

    title: qsTr("Florida Lotto")
    badge: qsTr("Florida Lottery")
    subtitle: qsTr("Lotto with Xtra · latest results")
    accent: Theme.lotto
    accentDeep: Theme.lottoDeep

    FloridaJackpotCard {
        game: root.title
        accent: root.accent
    }

    LatestDrawCard {
        game: root.title
        ballCount: 6
        multiplierName: "RecentBallRecentballsmultiplierObj"
        extraCaption: qsTr("Xtra multiplier")
        accent: root.accent
        extraColor: Theme.gold
        extraTextColor: Theme.ballText
    }

    Card {
        title: qsTr("Prizes of the latest draw")

        PrizeTable {
            game: root.title
            rows: 5
            accent: Theme.readable(root.accent)
            columns: [
                { title: qsTr("Match"), name: "PrizeLevelObj", weight: 1.0 },
                { title: qsTr("Winners"), name: "LottoWinnersObj", weight: 0.9, group: qsTr("Lotto") },
                { title: qsTr("Prize"), name: "LottoPrizeAmountObj", weight: 1.3, group: qsTr("Lotto") },
                { title: qsTr("Winners"), name: "XtraWinnersObj", weight: 0.9, group: qsTr("Xtra") },
                { title: qsTr("Prize"), name: "XtraPrizeAmountObj", weight: 1.3, group: qsTr("Xtra") }
            ]
        }
    }

    EzMatchCard {
        game: root.title
        accent: root.accent
    }

    DrawHistoryCard {
        game: root.title
        ballCount: 6
        extraName: "BallsMultiplierObj"
        extraValueName: qsTr("Xtra multiplier")
        accent: root.accent
    }
}
