pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// One past draw in a history list: the weekday and date on the left, the drawn
// numbers as small balls, then the draw's extra value (a multiplier chip or the
// bonus ball). Every value is a bound label; the names of the label lists are
// given by the screen, and `row` is the draw's position in those lists.
// Some sources keep a draw's numbers last-to-first: `reversed` lays them out
// again in drawn order. When the row is too narrow for the date beside the balls
// (a small window, a large system font) the date goes above them, and the balls
// shrink to the width they have.
Item {
    id: root

    required property int row
    property string dayName
    property string dateName
    property string ballName
    property string extraName
    property int ballCount: 6
    property bool reversed: false
    property bool lastBallExtra: false
    property bool extraIsBall: false
    property color accent: Theme.brand
    property color extraColor: root.accent
    property color extraTextColor: Theme.textOnAccent
    property int ballDiameter: Theme.ballSmall
    property bool divider: false
    // For reading aloud: the game, the name of its bonus ball and of the extra value.
    property string game
    property string extraBallName
    property string extraValueName
    readonly property string spokenDraw: root.game + ", " + (root.dateText.length > 0
                                         ? qsTr("draw of %1").arg(Theme.spokenDate(root.dateText))
                                         : qsTr("draw %1").arg(root.row + 1))
    readonly property alias dayText: dayLabel.text
    readonly property alias dateText: dateLabel.text
    readonly property string extraText: root.extraIsBall ? extraBall.text : extraLabel.text
    // The ball items in drawn order, for a screen that repeats this draw in large.
    property var ballItems: []

    readonly property int ballSlots: root.ballCount + (root.extraIsBall && root.extraName.length > 0 ? 1 : 0)
    readonly property real tailWidth: chip.visible ? chip.implicitWidth + Theme.spaceS : 0
    readonly property real besideWidth: root.width - Theme.historyDateWidth - Theme.spaceS
    readonly property bool stacked: root.besideWidth < root.ballsWidth(Math.round(root.ballDiameter * 0.85))
    readonly property int diameter: Math.max(Theme.fontTiny, Math.min(root.ballDiameter,
        Math.floor(((root.stacked ? root.width : root.besideWidth) - root.tailWidth
                    - (root.ballSlots - 1) * Theme.spaceXs) / root.ballSlots)))

    function ballsWidth(diameter: int): real {
        return root.ballSlots * diameter + (root.ballSlots - 1) * Theme.spaceXs + root.tailWidth
    }

    function ballSlot(position: int): int {
        return root.row * root.ballCount + (root.reversed ? root.ballCount - 1 - position : position)
    }

    Layout.fillWidth: true
    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight + 2 * Theme.spaceS

    Rectangle {
        visible: root.divider
        width: parent.width
        height: Theme.hairline
        color: Theme.divider
    }

    GridLayout {
        id: layout

        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
        }
        columns: root.stacked ? 1 : 2
        columnSpacing: Theme.spaceS
        rowSpacing: Theme.spaceXs

        ColumnLayout {
            Layout.preferredWidth: root.stacked ? -1 : Theme.historyDateWidth
            Layout.maximumWidth: root.stacked ? Number.POSITIVE_INFINITY : Theme.historyDateWidth
            Layout.fillWidth: root.stacked
            spacing: 0

            ValueLabel {
                id: dayLabel

                property int slot: root.row

                Layout.fillWidth: true
                visible: root.dayName.length > 0
                objectName: root.dayName
                spokenContext: root.game + ", " + qsTr("draw %1, weekday").arg(root.row + 1)
                skeletonWidth: Theme.skeletonShort
                color: Theme.textMuted
                font.pixelSize: Theme.fontTiny
                font.weight: Theme.weightBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.5
                elide: Text.ElideRight
            }

            ValueLabel {
                id: dateLabel

                property int slot: root.row

                Layout.fillWidth: true
                objectName: root.dateName
                spokenContext: root.game + ", " + qsTr("draw %1, date").arg(root.row + 1)
                skeletonWidth: Theme.skeletonMedium
                color: Theme.textPrimary
                font.pixelSize: Theme.fontLabel
                font.weight: Theme.weightMedium
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontTiny
                elide: Text.ElideRight
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: root.diameter
            spacing: Theme.spaceXs

            Row {
                spacing: Theme.spaceXs

                Repeater {
                    model: root.ballCount
                    onItemAdded: (index, item) => root.ballItems = root.ballItems.concat([item])

                    delegate: Ball {
                        required property int index
                        property int slot: root.ballSlot(index)

                        objectName: root.ballName
                        spokenContext: root.spokenDraw
                        spokenLabel: extra ? root.extraBallName : qsTr("ball %1").arg(index + 1)
                        diameter: root.diameter
                        accent: root.accent
                        extra: root.lastBallExtra && index === root.ballCount - 1
                        extraColor: root.extraColor
                        extraTextColor: root.extraTextColor
                    }
                }
            }

            Ball {
                id: extraBall

                property int slot: root.row

                visible: root.extraIsBall && root.extraName.length > 0
                objectName: root.extraIsBall ? root.extraName : ""
                spokenContext: root.spokenDraw
                spokenLabel: root.extraBallName
                diameter: root.diameter
                extra: true
                accent: root.accent
                extraColor: root.extraColor
                extraTextColor: root.extraTextColor
            }

            Item {
                Layout.fillWidth: true
            }

            Rectangle {
                id: chip

                visible: !root.extraIsBall && root.extraName.length > 0
                implicitWidth: Math.max(Theme.chipMinWidth, extraLabel.implicitWidth + 2 * Theme.spaceS)
                implicitHeight: Theme.ballTiny
                radius: height / 2
                color: extraLabel.empty ? Theme.ballPlaceholder : Theme.soft(root.accent)

                ValueLabel {
                    id: extraLabel

                    property int slot: root.row

                    anchors.centerIn: parent
                    objectName: root.extraIsBall ? "" : root.extraName
                    spokenContext: root.spokenDraw + ", " + root.extraValueName
                    skeleton: false
                    color: Theme.readable(root.accent)
                    font.pixelSize: Theme.fontCaption
                    font.weight: Theme.weightBold
                }
            }
        }
    }
}
