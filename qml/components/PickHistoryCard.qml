pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// The ten earlier days of a Pick game, two draws a day, as a two-column grid: each
// cell shows the date above the draw's digits. A day's digits come from the search
// results as one run kept last-to-first (second draw, then first draw, each
// reversed); the cells read them back so each draw shows in drawn order, the
// search's first draw on the left.
Card {
    id: root

    required property int digits
    property color accent: Theme.brand
    property string game

    function digitSlot(day: int, cell: int, position: int): int {
        const base = day * 2 * root.digits
        return cell === 0 ? base + 2 * root.digits - 1 - position : base + root.digits - 1 - position
    }

    title: qsTr("Earlier draws")
    note: qsTr("Two draws a day")

    Repeater {
        model: 10

        delegate: RowLayout {
            id: day

            required property int index

            Layout.fillWidth: true
            spacing: Theme.spaceS

            Repeater {
                model: 2

                delegate: Rectangle {
                    id: cell

                    required property int index
                    readonly property string which: cell.index === 0 ? qsTr("first draw") : qsTr("second draw")

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: content.implicitHeight + 2 * Theme.spaceS
                    radius: Theme.radiusS
                    color: Theme.surfaceAlt

                    ColumnLayout {
                        id: content

                        anchors {
                            left: parent.left
                            right: parent.right
                            verticalCenter: parent.verticalCenter
                            margins: Theme.spaceS
                        }
                        spacing: Theme.spaceXs

                        ValueLabel {
                            id: dateLabel

                            property int slot: day.index

                            Layout.fillWidth: true
                            objectName: cell.index === 0 ? "Dates1Text" : "Dates2Text"
                            spokenContext: root.game + ", " + qsTr("earlier day %1, %2, date").arg(day.index + 1).arg(cell.which)
                            skeletonWidth: Theme.skeletonMedium
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontCaption
                            font.weight: Theme.weightMedium
                            elide: Text.ElideRight
                        }

                        Row {
                            spacing: Theme.spaceXs

                            Repeater {
                                model: root.digits

                                delegate: Ball {
                                    required property int index
                                    property int slot: root.digitSlot(day.index, cell.index, index)

                                    objectName: "BallsText"
                                    spokenContext: root.game + ", " + (dateLabel.text.length > 0
                                                   ? qsTr("%1 of %2").arg(cell.which).arg(Theme.spokenDate(dateLabel.text))
                                                   : qsTr("earlier day %1, %2").arg(day.index + 1).arg(cell.which))
                                    spokenLabel: qsTr("digit %1").arg(index + 1)
                                    diameter: Math.min(Theme.ballTiny + Theme.spaceXxs,
                                                       Math.floor((content.width - (root.digits - 1) * Theme.spaceXs) / root.digits))
                                    accent: root.accent
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
