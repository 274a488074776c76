pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// One of the two latest draws of a Pick game: the sun or moon of its draw time,
// the draw time and date, its digits as large balls, and its payout and number
// of winners. `draw` is the draw's position (0 or 1) in the screen's lists.
Card {
    id: root

    required property int draw
    required property int digits
    property color accent: Theme.brand
    property string game
    readonly property string drawTime: timeLabel.text.length > 0 ? timeLabel.text : qsTr("draw %1").arg(root.draw + 1)
    readonly property string spokenDraw: root.game + ", " + root.drawTime

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceS

        Item {
            // The sun and the moon share one place; the app shows one of them.
            implicitWidth: Theme.ballSmall
            implicitHeight: Theme.ballSmall

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.ballPlaceholder
                visible: !sun.visible && !moon.visible
            }

            SunIcon {
                id: sun

                property int slot: root.draw

                anchors.fill: parent
                objectName: "Sun"
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Midday draw")
                visible: false
            }

            MoonIcon {
                id: moon

                property int slot: root.draw

                anchors.fill: parent
                objectName: "Moon"
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Evening draw")
                visible: false
            }
        }

        ValueLabel {
            id: timeLabel

            property int slot: root.draw

            Layout.fillWidth: true
            objectName: "RecentMidEvenText"
            spokenContext: root.game + ", " + qsTr("draw %1").arg(root.draw + 1)
            skeletonWidth: Theme.skeletonMedium
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSubtitle
            font.weight: Theme.weightBold
            elide: Text.ElideRight
        }

        ValueLabel {
            property int slot: root.draw

            Layout.maximumWidth: root.width * 0.55
            objectName: "RecentDateText"
            spokenContext: root.spokenDraw + ", " + qsTr("date")
            skeletonWidth: Theme.skeletonLong
            horizontalAlignment: Text.AlignRight
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            elide: Text.ElideRight
        }
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spaceXs
        Layout.bottomMargin: Theme.spaceXs
        spacing: Theme.spaceS

        Repeater {
            model: root.digits

            delegate: Ball {
                required property int index
                property int slot: root.draw * root.digits + index

                objectName: "RecentBallsText"
                diameter: Math.min(Theme.ballLarge,
                                   Math.floor((root.width - 2 * root.padding - (root.digits - 1) * Theme.spaceS) / root.digits))
                spokenContext: root.spokenDraw
                spokenLabel: qsTr("digit %1").arg(index + 1)
                accent: root.accent
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceS

        Rectangle {
            implicitWidth: amount.implicitWidth + 2 * Theme.spaceS
            implicitHeight: amount.implicitHeight + Theme.spaceXs
            radius: height / 2
            color: amount.empty ? Theme.clear : Theme.soft(root.accent)

            ValueLabel {
                id: amount

                property int slot: root.draw

                anchors.centerIn: parent
                objectName: "AmountText"
                spokenContext: root.spokenDraw + ", " + qsTr("payout")
                skeletonWidth: Theme.skeletonShort + Theme.spaceL
                color: Theme.readable(root.accent)
                font.pixelSize: Theme.fontLabel
                font.weight: Theme.weightBold
            }
        }

        ValueLabel {
            property int slot: root.draw

            Layout.fillWidth: true
            objectName: "RecentNumberOfWinners"
            spokenContext: root.spokenDraw
            skeletonWidth: Theme.skeletonLong
            horizontalAlignment: Text.AlignRight
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
            elide: Text.ElideRight
        }
    }
}
