pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// The banner advertisement: a strip at the bottom of the window, over every screen.
// The window sets its text, image and link; without a text it is hidden and takes
// no touches. A press opens the ad's link in the browser.
Rectangle {
    id: root

    property string text
    property url image
    property url link

    anchors {
        left: root.parent ? root.parent.left : undefined
        right: root.parent ? root.parent.right : undefined
        bottom: root.parent ? root.parent.bottom : undefined
    }
    height: Theme.bannerReserve
    visible: root.text.length > 0
    color: Theme.surface

    Accessible.role: Accessible.Link
    Accessible.name: root.text

    Rectangle {
        width: parent.width
        height: Theme.hairline
        color: Theme.divider
    }

    RowLayout {
        anchors {
            fill: parent
            leftMargin: Theme.spaceL
            rightMargin: Theme.spaceL
            topMargin: Theme.spaceS
            bottomMargin: Theme.spaceS
        }
        spacing: Theme.spaceM

        Image {
            Layout.preferredWidth: root.height - 2 * Theme.spaceS
            Layout.preferredHeight: Layout.preferredWidth
            source: root.image
            visible: status === Image.Ready
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Layout.preferredWidth
            sourceSize.height: Layout.preferredHeight
        }

        Text {
            Layout.fillWidth: true
            text: root.text
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.textPrimary
            font.pixelSize: Theme.fontLabel
        }

        Rectangle {
            implicitWidth: badge.implicitWidth + 2 * Theme.spaceXs
            implicitHeight: badge.implicitHeight + Theme.spaceXxs
            radius: Theme.radiusS / 2
            color: Theme.soft(Theme.textMuted)

            Text {
                id: badge

                anchors.centerIn: parent
                text: qsTr("Ad")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontTiny
                font.weight: Theme.weightBold
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: Qt.openUrlExternally(root.link)
    }
}
