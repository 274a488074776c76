import QtQuick
import Lottery

// Powerball results: the jackpot, the next draw and the last ten draws, with the
// red Powerball set apart from the five white balls.
MultiStateScreen {
    id: root

    title: qsTr("Powerball")
    badge: qsTr("Multi-state")
    accent: Theme.powerBall
    accentDeep: Theme.powerBallDeep
    extraColor: Theme.powerBallExtra
    extraTextColor: Theme.textOnAccent
    extraBallName: qsTr("Powerball")
    multiplierName: qsTr("Power Play")
}
