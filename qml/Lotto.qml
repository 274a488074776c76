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
        accent: root.accent
    }

    LatestDrawCard {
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
        accent: root.accent
    }

    DrawHistoryCard {
        ballCount: 6
        extraName: "BallsMultiplierObj"
        accent: root.accent
    }
}
