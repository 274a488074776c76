import QtQuick
import QtQuick.Shapes

// A crescent moon drawn as a vector icon: an outer half circle closed by a flatter
// inner arc, so it shows the same on any background. Marks an evening draw.
Item {
    id: root

    property int size: Theme.iconSize
    property color color: Theme.moon
    readonly property real unit: Math.min(root.width, root.height) / 24

    implicitWidth: root.size
    implicitHeight: root.size

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillColor: root.color

            startX: 16 * root.unit
            startY: 3 * root.unit

            PathArc {
                x: 16 * root.unit
                y: 21 * root.unit
                radiusX: 9 * root.unit
                radiusY: 9 * root.unit
                direction: PathArc.Counterclockwise
            }

            PathArc {
                x: 16 * root.unit
                y: 3 * root.unit
                radiusX: 13 * root.unit
                radiusY: 13 * root.unit
                direction: PathArc.Clockwise
            }
        }
    }
}
