import QtQuick
import QtQuick.Shapes

// A left arrow drawn as a vector icon, for the back control.
Item {
    id: root

    property int size: Theme.iconSize
    property color color: Theme.textOnAccent
    readonly property real unit: Math.min(root.width, root.height) / 24

    implicitWidth: root.size
    implicitHeight: root.size

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: root.color
            strokeWidth: 2.25 * root.unit
            fillColor: Theme.clear
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathMultiline {
                paths: [
                    [Qt.point(19 * root.unit, 12 * root.unit), Qt.point(5 * root.unit, 12 * root.unit)],
                    [Qt.point(11 * root.unit, 6 * root.unit), Qt.point(5 * root.unit, 12 * root.unit),
                     Qt.point(11 * root.unit, 18 * root.unit)]
                ]
            }
        }
    }
}
