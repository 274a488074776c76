pragma ComponentBehavior: Bound

import QtQuick

// Results of a Florida Pick game, drawn at midday and in the evening: the two
// latest draws in large, then ten earlier days.
ResultsPage {
    id: root

    required property int digits

    badge: qsTr("Florida Lottery")
    subtitle: qsTr("Midday and evening draws · latest results")

    Repeater {
        model: 2

        delegate: PickDrawCard {
            required property int index

            draw: index
            digits: root.digits
            accent: root.accent
            game: root.title
        }
    }

    PickHistoryCard {
        digits: root.digits
        accent: root.accent
        game: root.title
    }
}
