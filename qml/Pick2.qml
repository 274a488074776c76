import QtQuick
import Lottery

// Pick 2: 2 digits, drawn at midday and in the evening.
PickScreen {
    id: root

    digits: 2
    title: qsTr("Pick 2")
    accent: Theme.pick2
    accentDeep: Theme.pick2Deep
}
