pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// A prize table: one line per prize level, one column per value. Each cell is a
// bound label of the column's label list, at the line's position. Columns are
// given as { title, name, weight, group }: the first column reads left-aligned,
// the others right-aligned; neighbouring columns of the same group share a
// heading above their titles.
Item {
    id: root

    required property int rows
    required property var columns
    property color accent: Theme.brand
    property string game
    readonly property real totalWeight: root.columns.reduce((sum, column) => sum + (column.weight ?? 1), 0)
    readonly property var groups: root.groupRuns()

    function columnWidth(column: var): real {
        return root.width * (column.weight ?? 1) / root.totalWeight
    }

    function groupRuns(): var {
        // Consecutive columns with the same group become one heading cell.
        let runs = []
        for (const column of root.columns) {
            const group = column.group ?? ""
            if (runs.length > 0 && runs[runs.length - 1].group === group)
                runs[runs.length - 1].weight += column.weight ?? 1
            else
                runs.push({ group: group, weight: column.weight ?? 1 })
        }
        return runs
    }

    Layout.fillWidth: true
    implicitWidth: Theme.screenWidth - 4 * Theme.spaceL
    implicitHeight: table.implicitHeight

    ColumnLayout {
        id: table

        width: root.width
        spacing: 0

        Row {
            visible: root.groups.some(run => run.group.length > 0)
            Layout.bottomMargin: Theme.spaceXxs

            Repeater {
                model: root.groups

                delegate: Item {
                    id: groupCell

                    required property var modelData

                    width: root.width * groupCell.modelData.weight / root.totalWeight
                    height: groupText.implicitHeight + Theme.spaceXs

                    Text {
                        id: groupText

                        anchors.centerIn: parent
                        text: groupCell.modelData.group
                        color: root.accent
                        font.pixelSize: Theme.fontTiny
                        font.weight: Theme.weightBold
                        font.letterSpacing: Theme.capsSpacing
                        font.capitalization: Font.AllUppercase
                    }

                    Rectangle {
                        visible: groupCell.modelData.group.length > 0
                        anchors {
                            left: parent.left
                            right: parent.right
                            bottom: parent.bottom
                            leftMargin: Theme.spaceS
                            rightMargin: Theme.spaceXxs
                        }
                        height: Theme.ringWidth
                        radius: height / 2
                        color: root.accent
                        opacity: 0.5
                    }
                }
            }
        }

        Row {
            Layout.bottomMargin: Theme.spaceXs

            Repeater {
                model: root.columns

                delegate: Text {
                    required property var modelData
                    required property int index

                    width: root.columnWidth(modelData)
                    leftPadding: index === 0 ? Theme.spaceS : Theme.spaceXxs
                    rightPadding: index === root.columns.length - 1 ? Theme.spaceS : Theme.spaceXs
                    text: modelData.title
                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontTiny
                    font.weight: Theme.weightBold
                    font.capitalization: Font.AllUppercase
                    elide: Text.ElideRight
                }
            }
        }

        Repeater {
            model: root.rows

            delegate: Rectangle {
                id: line

                required property int index
                property string level

                Layout.fillWidth: true
                implicitHeight: cells.implicitHeight + 2 * Theme.spaceS
                radius: Theme.radiusS
                color: line.index % 2 === 0 ? Theme.surfaceAlt : Theme.clear

                Row {
                    id: cells

                    anchors.verticalCenter: parent.verticalCenter

                    Repeater {
                        model: root.columns

                        delegate: Item {
                            id: cell

                            required property var modelData
                            required property int index

                            width: root.columnWidth(cell.modelData)
                            implicitHeight: value.implicitHeight

                            ValueLabel {
                                id: value

                                property int slot: line.index

                                anchors {
                                    left: parent.left
                                    right: parent.right
                                    leftMargin: cell.index === 0 ? Theme.spaceS : Theme.spaceXxs
                                    rightMargin: cell.index === root.columns.length - 1 ? Theme.spaceS : Theme.spaceXs
                                }
                                objectName: cell.modelData.name
                                spokenContext: cell.index === 0
                                               ? root.game + ", " + qsTr("prize level %1").arg(line.index + 1)
                                               : root.game + ", " + (line.level.length > 0 ? line.level : qsTr("prize level %1").arg(line.index + 1))
                                                 + ", " + [cell.modelData.group ?? "", cell.modelData.title].filter(part => part.length > 0).join(" ")
                                onTextChanged: {
                                    if (cell.index === 0)
                                        line.level = value.text
                                }
                                skeletonWidth: cell.index === 0 ? Theme.skeletonMedium : Theme.skeletonShort
                                horizontalAlignment: cell.index === 0 ? Text.AlignLeft : Text.AlignRight
                                color: cell.index === 0 ? Theme.textPrimary : Theme.textSecondary
                                font.pixelSize: Theme.fontLabel
                                font.weight: cell.index === 0 ? Theme.weightMedium : Theme.weightRegular
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Theme.fontTiny
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
