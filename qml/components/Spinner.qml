import QtQuick
import QtQuick.Shapes

// The busy indicator of a screen's header: a three-quarter ring that turns while
// the screen's requests are in flight.
Item {
    id: root

    property bool running: false
    property int size: Theme.iconSize
    property color color: Theme.textOnAccent
    readonly property real unit: Math.min(root.width, root.height) / 24

    implicitWidth: root.size
    implicitHeight: root.size
    visible: root.running

    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading results")

    Shape {
        id: ring

        anchors.fill: parent

        ShapePath {
            strokeColor: root.color
            strokeWidth: 2.5 * root.unit
            fillColor: Theme.clear
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: 12 * root.unit
                centerY: 12 * root.unit
                radiusX: 9 * root.unit
                radiusY: 9 * root.unit
                startAngle: -90
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.running
        }
    }
}
