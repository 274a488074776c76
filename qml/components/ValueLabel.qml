import QtQuick

// A text value that arrives later. Until it is set the label keeps its place with a
// soft skeleton bar, so a screen that is still loading holds its final shape.
Item {
    id: root

    property string text
    property alias color: label.color
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment
    property alias elide: label.elide
    property alias wrapMode: label.wrapMode
    property alias maximumLineCount: label.maximumLineCount
    property alias fontSizeMode: label.fontSizeMode
    property alias minimumPixelSize: label.minimumPixelSize
    property int skeletonWidth: Theme.skeletonMedium
    property bool skeleton: true
    // What the value is, for reading aloud ("Powerball, jackpot"); the text follows it.
    property string spokenContext
    readonly property bool empty: text.length === 0

    implicitWidth: root.empty ? (root.skeleton ? root.skeletonWidth : 0) : label.implicitWidth
    implicitHeight: label.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: Theme.spoken([root.spokenContext], root.text)

    Text {
        id: label

        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        text: root.text
        color: Theme.textPrimary
        font.pixelSize: Theme.fontBody
        Accessible.ignored: true
    }

    Rectangle {
        visible: root.empty && root.skeleton
        width: Math.min(root.skeletonWidth, root.width)
        height: Math.max(Theme.spaceS, Math.round(label.font.pixelSize * 0.7))
        radius: height / 2
        color: Theme.skeleton
        anchors.verticalCenter: parent.verticalCenter
        x: label.horizontalAlignment === Text.AlignHCenter ? (root.width - width) / 2
                                                           : (label.horizontalAlignment === Text.AlignRight ? root.width - width : 0)
    }
}
