import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The frame of every results screen: a band in the game's accent with the game's
// name, then the screen's cards in one scrolling column. The band reaches down
// behind the first card, so the jackpot card sits half on the accent. The column
// ends with free space for the banner that the window draws over the bottom edge.
Item {
    id: root

    property string title
    property string subtitle
    property string badge
    property color accent: Theme.brand
    property color accentDeep: Theme.brandDeep
    // Set by the engine while the screen's requests are in flight.
    property bool busy: false
    default property alias content: column.data

    implicitWidth: Theme.screenWidth
    implicitHeight: Theme.screenHeight
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Flickable {
        id: flick

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + header.height + Theme.bannerReserve
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollIndicator.vertical: ScrollIndicator {}

        Rectangle {
            // The accent band; it extends below the header behind the first card.
            width: flick.width
            height: header.height + Theme.bandOverlap
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: root.accentDeep }
                GradientStop { position: 1.0; color: root.accent }
            }

            Rectangle {
                x: parent.width - width * 0.7
                y: -height * 0.35
                width: Theme.headerHeight * 1.8
                height: width
                radius: width / 2
                color: Theme.onAccentOverlay
            }

            Rectangle {
                x: parent.width - width * 1.9
                y: parent.height - height * 0.8
                width: Theme.headerHeight * 0.7
                height: width
                radius: width / 2
                color: Theme.onAccentOverlay
            }
        }

        ScreenHeader {
            id: header

            width: flick.width
            title: root.title
            subtitle: root.subtitle
            badge: root.badge
            backControl: true
            busy: root.busy
        }

        ColumnLayout {
            id: column

            y: header.height
            x: Theme.spaceL
            width: flick.width - 2 * Theme.spaceL
            spacing: Theme.spaceM
        }
    }
}
