import QtQuick
import QtQuick.Layouts
import Lottery

// Pick 3 read over the legacy request: the screen has no values of its own, what it
// reads goes to the debug log.
ResultsPage {
    id: root

    title: qsTr("Pick 3")
    badge: qsTr("Florida Lottery")
    subtitle: qsTr("Legacy request check")
    accent: Theme.pick3
    accentDeep: Theme.pick3Deep

    Card {
        title: qsTr("Debug log only")

        Text {
            Layout.fillWidth: true
            text: qsTr("This screen reads the Pick 3 page and its search results and writes what it reads to the debug log.")
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
    }
}
