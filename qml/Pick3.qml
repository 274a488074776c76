import QtQuick
import Lottery

// Pick 3: 3 digits, drawn at midday and in the evening.
PickScreen {
    id: root

    digits: 3
    title: qsTr("Pick 3")
    accent: Theme.pick3
    accentDeep: Theme.pick3Deep
}
