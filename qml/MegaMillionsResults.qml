import QtQuick
import Lottery

// Mega Millions results: the jackpot, the next draw and the last ten draws, with
// the gold Mega Ball set apart from the five white balls.
MultiStateScreen {
    id: root

    title: qsTr("Mega Millions")
    badge: qsTr("Multi-state")
    accent: Theme.megaMillions
    accentDeep: Theme.megaMillionsDeep
    extraColor: Theme.megaMillionsExtra
    extraTextColor: Theme.ballText
    extraBallName: qsTr("Mega Ball")
    multiplierName: qsTr("Multiplier")
}
