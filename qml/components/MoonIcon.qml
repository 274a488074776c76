import QtQuick

// A small crescent moon: a disc with a second disc in the background colour cut
// out of its upper right. Marks an evening draw.
Item {
    id: root

    property int size: Theme.ballSmall
    property color color: Theme.moon
    property color background: Theme.surface

    implicitWidth: root.size
    implicitHeight: root.size

    Rectangle {
        anchors.centerIn: parent
        width: Math.round(root.size * 0.8)
        height: width
        radius: width / 2
        color: root.color

        Rectangle {
            x: parent.width * 0.32
            y: -parent.height * 0.12
            width: parent.width * 0.85
            height: width
            radius: width / 2
            color: root.background
        }
    }
}
