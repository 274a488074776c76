import QtQuick
import Lottery

// Pick 4: 4 digits, drawn at midday and in the evening.
PickScreen {
    id: root

    digits: 4
    title: qsTr("Pick 4")
    accent: Theme.pick4
    accentDeep: Theme.pick4Deep
}
