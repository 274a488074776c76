pragma ComponentBehavior: Bound

import QtQuick

// A small sun: a disc with eight rays. Marks a midday draw.
Item {
    id: root

    property int size: Theme.ballSmall
    property color color: Theme.sun

    implicitWidth: root.size
    implicitHeight: root.size

    Repeater {
        model: 8

        delegate: Rectangle {
            required property int index

            x: (root.width - width) / 2
            y: 0
            width: Math.max(Theme.spaceXxs, Math.round(root.size / 12))
            height: root.size
            radius: width / 2
            color: Theme.clear
            rotation: index * 45

            Rectangle {
                width: parent.width
                height: Math.round(root.size * 0.2)
                radius: width / 2
                color: root.color
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: Math.round(root.size * 0.2)
                radius: width / 2
                color: root.color
            }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.round(root.size * 0.5)
        height: width
        radius: width / 2
        color: root.color
    }
}
