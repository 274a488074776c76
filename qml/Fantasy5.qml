import QtQuick
import Lottery

// Fantasy 5: the jackpot, the latest draw's five numbers, the four-level prize
// table, the EZmatch line and ten earlier draws.
ResultsPage {
    id: root

    title: qsTr("Fantasy 5")
    badge: qsTr("Florida Lottery")
    subtitle: qsTr("Five numbers · latest results")
    accent: Theme.fantasy5
    accentDeep: Theme.fantasy5Deep

    FloridaJackpotCard {
        game: root.title
        accent: root.accent
    }

    LatestDrawCard {
        game: root.title
        ballCount: 5
        accent: root.accent
    }

    Card {
        title: qsTr("Prizes of the latest draw")

        PrizeTable {
            game: root.title
            rows: 4
            accent: Theme.readable(root.accent)
            columns: [
                { title: qsTr("Match"), name: "PrizeLevelObj", weight: 1.0 },
                { title: qsTr("Winners"), name: "WinnersObj", weight: 1.0 },
                { title: qsTr("Prize"), name: "PrizeAmountObj", weight: 1.4 }
            ]
        }
    }

    EzMatchCard {
        game: root.title
        accent: root.accent
    }

    DrawHistoryCard {
        game: root.title
        ballCount: 5
        accent: root.accent
    }
}
