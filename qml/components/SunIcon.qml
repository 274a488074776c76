pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes

// A sun drawn as a vector icon: a disc and eight rounded rays. Marks a midday draw.
Item {
    id: root

    property int size: Theme.iconSize
    property color color: Theme.sun
    readonly property real unit: Math.min(root.width, root.height) / 24

    implicitWidth: root.size
    implicitHeight: root.size

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillColor: root.color

            PathAngleArc {
                centerX: 12 * root.unit
                centerY: 12 * root.unit
                radiusX: 5 * root.unit
                radiusY: 5 * root.unit
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            strokeColor: root.color
            strokeWidth: 2 * root.unit
            fillColor: Theme.clear
            capStyle: ShapePath.RoundCap

            PathMultiline {
                // Eight rays, each from 8 to 11 units off the centre.
                paths: {
                    const rays = []
                    for (let i = 0; i < 8; ++i) {
                        const angle = i * Math.PI / 4
                        const dx = Math.cos(angle)
                        const dy = Math.sin(angle)
                        rays.push([Qt.point((12 + 8 * dx) * root.unit, (12 + 8 * dy) * root.unit),
                                   Qt.point((12 + 10.5 * dx) * root.unit, (12 + 10.5 * dy) * root.unit)])
                    }
                    return rays
                }
            }
        }
    }
}
