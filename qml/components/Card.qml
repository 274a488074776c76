import QtQuick
import QtQuick.Layouts

// A rounded surface that groups one part of a screen, with an optional title line
// and a note on its right (a date, a count).
Rectangle {
    id: root

    property string title
    property string note
    property int padding: Theme.spaceM
    default property alias content: body.data

    Layout.fillWidth: true
    implicitWidth: Theme.screenWidth - 2 * Theme.spaceL
    implicitHeight: body.implicitHeight + 2 * root.padding + (heading.visible ? heading.implicitHeight + Theme.spaceS : 0)
    radius: Theme.radiusM
    color: Theme.surface
    border.width: Theme.hairline
    border.color: Theme.divider

    RowLayout {
        id: heading

        visible: root.title.length > 0
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: root.padding
        }
        spacing: Theme.spaceS

        Text {
            Layout.fillWidth: true
            text: root.title
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSubtitle
            font.weight: Theme.weightBold
            elide: Text.ElideRight
        }

        Text {
            visible: root.note.length > 0
            text: root.note
            color: Theme.textMuted
            font.pixelSize: Theme.fontCaption
        }
    }

    ColumnLayout {
        id: body

        anchors {
            left: parent.left
            right: parent.right
            top: heading.visible ? heading.bottom : parent.top
            topMargin: heading.visible ? Theme.spaceS : root.padding
            leftMargin: root.padding
            rightMargin: root.padding
        }
        spacing: Theme.spaceS
    }
}
