import QtQuick

// One drawn number as a lottery ball. A regular ball is white with a ring in the
// game's accent; the bonus ball (extra) is filled with its own colour. While the
// number is still empty the ball shows as a soft neutral placeholder.
Rectangle {
    id: root

    property string text
    property bool extra: false
    property color accent: Theme.brand
    property color extraColor: root.accent
    property color extraTextColor: Theme.textOnAccent
    property int diameter: Theme.ballMedium
    readonly property bool empty: text.length === 0

    implicitWidth: diameter
    implicitHeight: diameter
    radius: width / 2
    color: root.empty ? Theme.ballPlaceholder : (root.extra ? root.extraColor : Theme.ballFace)
    border.width: root.empty || root.extra ? Theme.hairline : Theme.ringWidth
    border.color: root.empty ? Theme.ballPlaceholderRing : (root.extra ? Qt.darker(root.extraColor, 1.15) : root.accent)

    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceXxs
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        color: root.extra ? root.extraTextColor : Theme.ballText
        font.pixelSize: Math.max(Theme.fontTiny, Math.round(root.diameter * 0.42))
        font.weight: Theme.weightBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontTiny
    }
}
