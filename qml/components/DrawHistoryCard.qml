pragma ComponentBehavior: Bound

import QtQuick

// The ten earlier draws of a Florida draw game, one line each: the date, the
// numbers and, on some games, the draw's extra value (`extraName`), shown as a
// multiplier chip or as the bonus ball. The search results keep each draw's
// numbers last-to-first; the lines put them back in drawn order.
Card {
    id: root

    property int ballCount: 6
    property string extraName
    property bool extraIsBall: false
    property color accent: Theme.brand
    property string game
    property string extraBallName
    property string extraValueName
    property color extraColor: Theme.gold
    property color extraTextColor: Theme.ballText

    title: qsTr("Earlier draws")
    note: qsTr("Last 10")

    Repeater {
        model: 10

        delegate: HistoryRow {
            required property int index

            row: index
            divider: index > 0
            dateName: "DateObj"
            ballName: "BallsObj"
            extraName: root.extraName
            ballCount: root.ballCount
            reversed: true
            extraIsBall: root.extraIsBall
            game: root.game
            extraBallName: root.extraBallName
            extraValueName: root.extraValueName
            accent: root.accent
            extraColor: root.extraColor
            extraTextColor: root.extraTextColor
        }
    }
}
