import QtQuick
import Lottery

// Jackpot Triple Play: the jackpot, the latest draw's six numbers, the eleven-line
// prize table and ten earlier draws.
ResultsPage {
    id: root

    title: qsTr("Jackpot Triple Play")
    badge: qsTr("Florida Lottery")
    subtitle: qsTr("Three plays a ticket · latest results")
    accent: Theme.jackpotTriplePlay
    accentDeep: Theme.jackpotTriplePlayDeep

    FloridaJackpotCard {
        game: root.title
        accent: root.accent
    }

    LatestDrawCard {
        game: root.title
        ballCount: 6
        accent: root.accent
    }

    Card {
        title: qsTr("Prizes of the latest draw")

        PrizeTable {
            game: root.title
            rows: 11
            accent: Theme.readable(root.accent)
            columns: [
                { title: qsTr("Match"), name: "PrizeLevelObj", weight: 1.5 },
                { title: qsTr("Winners"), name: "WinnersObj", weight: 0.9 },
                { title: qsTr("Prize"), name: "PrizeAmountObj", weight: 1.1 }
            ]
        }
    }

    DrawHistoryCard {
        game: root.title
        ballCount: 6
        accent: root.accent
    }
}
