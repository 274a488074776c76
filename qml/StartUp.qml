import QtQuick
import QtQuick.Layouts
import Lottery

// The start-up screen, shown while the app gets ready: the app's mark (three
// lottery balls), its name, and three pulsing dots.
Item {
    id: root

    implicitWidth: Theme.screenWidth
    implicitHeight: Theme.screenHeight
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.brand }
            GradientStop { position: 1.0; color: Theme.brandDeep }
        }
    }

    Rectangle {
        x: root.width - width * 0.55
        y: -height * 0.3
        width: root.width * 0.9
        height: width
        radius: width / 2
        color: Theme.onAccentOverlay
    }

    Rectangle {
        x: -width * 0.45
        y: root.height - height * 0.6
        width: root.width * 0.75
        height: width
        radius: width / 2
        color: Theme.onAccentOverlay
    }

    ColumnLayout {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.spaceXxl
        spacing: Theme.spaceL

        Item {
            // The app's mark: three balls, the middle one raised.
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 3 * Theme.ballLarge * 1.5 - 2 * Theme.spaceM
            implicitHeight: Theme.ballLarge * 1.5 + Theme.spaceL

            Ball {
                x: 0
                y: Theme.spaceL
                diameter: Theme.ballLarge * 1.5
                text: "7"
                accent: Theme.powerBall
            }

            Ball {
                x: parent.width - width
                y: Theme.spaceL
                diameter: Theme.ballLarge * 1.5
                text: "21"
                accent: Theme.cash4Life
            }

            Ball {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                diameter: Theme.ballLarge * 1.5
                text: "3"
                extra: true
                extraColor: Theme.gold
                extraTextColor: Theme.ballText
            }
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceM
            text: qsTr("Lottery Results")
            color: Theme.textOnAccent
            font.pixelSize: Theme.fontDisplay
            font.weight: Theme.weightBold
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Ten US lottery games at a glance")
            color: Theme.textOnAccentSoft
            font.pixelSize: Theme.fontBody
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceXxl * 3
        spacing: Theme.spaceS

        Repeater {
            model: 3

            delegate: Rectangle {
                id: dot

                required property int index

                width: Theme.spaceS + Theme.spaceXxs
                height: width
                radius: width / 2
                color: Theme.textOnAccent

                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    PropertyAction { value: 0.3 }
                    PauseAnimation { duration: dot.index * 180 }
                    NumberAnimation { to: 1.0; duration: 360; easing.type: Easing.OutQuad }
                    NumberAnimation { to: 0.3; duration: 360; easing.type: Easing.InQuad }
                    PauseAnimation { duration: (2 - dot.index) * 180 }
                }
            }
        }
    }
}
