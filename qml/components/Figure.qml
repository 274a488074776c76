import QtQuick
import QtQuick.Layouts

// A small figure with its caption above, on a tinted tile; `name` is the name of
// the bound label that holds the value.
Rectangle {
    id: root

    required property string caption
    required property string name
    property color accent: Theme.brand
    property string spokenContext

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: column.implicitHeight + 2 * Theme.spaceS
    radius: Theme.radiusS
    color: Theme.surfaceAlt

    ColumnLayout {
        id: column

        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
            leftMargin: Theme.spaceS
            rightMargin: Theme.spaceS
        }
        spacing: Theme.spaceXxs

        Text {
            Layout.fillWidth: true
            text: root.caption
            color: Theme.textMuted
            font.pixelSize: Theme.fontTiny
            font.weight: Theme.weightBold
            font.capitalization: Font.AllUppercase
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        ValueLabel {
            Layout.fillWidth: true
            objectName: root.name
            spokenContext: [root.spokenContext, root.caption].filter(part => part.length > 0).join(", ")
            skeletonWidth: Theme.skeletonShort + Theme.spaceL
            color: Theme.textPrimary
            font.pixelSize: Theme.fontBody
            font.weight: Theme.weightBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontTiny
        }
    }
}
