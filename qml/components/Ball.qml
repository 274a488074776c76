import QtQuick

// One drawn number as a lottery ball: a white ball ringed in the game's accent,
// lit from above; the bonus ball (extra) is filled with its own colour and carries
// a gloss. While the number is still empty the ball shows as a soft placeholder.
// Read aloud it says where it stands: "Powerball, draw of Dec 22, 2026, ball 3: 41".
Rectangle {
    id: root

    property string text
    property bool extra: false
    property color accent: Theme.brand
    property color extraColor: root.accent
    property color extraTextColor: Theme.textOnAccent
    property int diameter: Theme.ballMedium
    // What the ball belongs to ("Powerball, draw of Dec 22, 2026") and its name there ("ball 3").
    property string spokenContext
    property string spokenLabel
    readonly property bool empty: text.length === 0
    readonly property color face: root.empty ? Theme.ballPlaceholder : (root.extra ? root.extraColor : Theme.ballFace)

    implicitWidth: diameter
    implicitHeight: diameter
    radius: width / 2
    border.width: root.empty || root.extra ? Theme.hairline : Theme.ringWidth
    border.color: root.empty ? Theme.ballPlaceholderRing : (root.extra ? Qt.darker(root.extraColor, 1.15) : root.accent)
    gradient: Gradient {
        GradientStop { position: 0.0; color: root.empty ? root.face : Qt.lighter(root.face, root.extra ? 1.18 : 1.0) }
        GradientStop { position: 1.0; color: root.empty ? root.face : Qt.darker(root.face, root.extra ? 1.12 : 1.06) }
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: Theme.spoken([root.spokenContext, root.spokenLabel], root.text)

    Rectangle {
        // The gloss of a filled ball.
        visible: root.extra && !root.empty
        x: root.width * 0.3
        y: root.height * 0.14
        width: root.width * 0.28
        height: root.height * 0.14
        radius: height / 2
        color: Theme.gloss
    }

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
        Accessible.ignored: true
    }
}
