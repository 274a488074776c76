import QtQuick
import Lottery

// Pick 5: 5 digits, drawn at midday and in the evening.
PickScreen {
    id: root

    digits: 5
    title: qsTr("Pick 5")
    accent: Theme.pick5
    accentDeep: Theme.pick5Deep
}
