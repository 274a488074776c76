import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Lottery

// The main menu: one tile per game, grouped by who runs it, in a scrolling column
// under the app's band. Tab and the arrow keys move between the tiles, Enter opens
// one; the focused tile is kept in view. Over it, the first-run notice and the
// rating prompt, both hidden until the app shows them; while one is up the tiles
// take no input.
Item {
    id: root

    readonly property bool noticeShown: rateUs.visible || firstOpen.visible
    readonly property Item focused: Window.activeFocusItem

    // Scrolls the column so that @p item is in full view.
    function reveal(item: Item): void {
        if (!(item as GameTile))
            return
        const top = item.mapToItem(flick.contentItem, 0, 0).y - Theme.spaceM
        const bottom = top + item.height + 2 * Theme.spaceM + Theme.bannerReserve
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, bottom - flick.height)
    }

    implicitWidth: Theme.screenWidth
    implicitHeight: Theme.screenHeight
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    onFocusedChanged: root.reveal(root.focused)

    Flickable {
        id: flick

        anchors.fill: parent
        enabled: !root.noticeShown
        contentWidth: width
        contentHeight: menu.y + menu.implicitHeight + Theme.bannerReserve
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollIndicator.vertical: ScrollIndicator {}

        Rectangle {
            width: flick.width
            height: header.height + Theme.spaceXl
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Theme.brandDeep }
                GradientStop { position: 1.0; color: Theme.brand }
            }

            Rectangle {
                x: parent.width - width * 0.65
                y: -height * 0.45
                width: Theme.headerHeight * 2
                height: width
                radius: width / 2
                color: Theme.onAccentOverlay
            }
        }

        ScreenHeader {
            id: header

            width: flick.width
            badge: qsTr("US lotteries")
            title: qsTr("Lottery Results")
            subtitle: qsTr("Pick a game to see its latest draws")
        }

        ColumnLayout {
            id: menu

            x: Theme.spaceL
            y: header.height + Theme.spaceXl + Theme.spaceM
            width: flick.width - 2 * Theme.spaceL
            spacing: Theme.spaceS

            MenuSection {
                text: qsTr("Multi-state jackpots")
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.spaceM
                rowSpacing: Theme.spaceM

                GameTile {
                    id: tile0

                    handler: "GotoPowerBall"
                    text: qsTr("Powerball")
                    subtitle: qsTr("Multi-state jackpot")
                    mark: qsTr("5 + 1")
                    accent: Theme.powerBall
                    accentDeep: Theme.powerBallDeep
                    KeyNavigation.right: tile1
                    KeyNavigation.down: tile2
                }

                GameTile {
                    id: tile1

                    handler: "GotoMegaMillions"
                    text: qsTr("Mega Millions")
                    subtitle: qsTr("Multi-state jackpot")
                    mark: qsTr("5 + 1")
                    accent: Theme.megaMillions
                    accentDeep: Theme.megaMillionsDeep
                    KeyNavigation.left: tile0
                    KeyNavigation.down: tile3
                }
            }

            MenuSection {
                text: qsTr("Florida draw games")
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.spaceM
                rowSpacing: Theme.spaceM

                GameTile {
                    id: tile2

                    handler: "GotoLotto"
                    text: qsTr("Florida Lotto")
                    subtitle: qsTr("With Xtra multiplier")
                    mark: qsTr("6 numbers")
                    accent: Theme.lotto
                    accentDeep: Theme.lottoDeep
                    KeyNavigation.right: tile3
                    KeyNavigation.up: tile0
                    KeyNavigation.down: tile4
                }

                GameTile {
                    id: tile3

                    handler: "GotoCash4Life"
                    text: qsTr("Cash4Life")
                    subtitle: qsTr("$1,000 a day for life")
                    mark: qsTr("5 + Cash Ball")
                    accent: Theme.cash4Life
                    accentDeep: Theme.cash4LifeDeep
                    KeyNavigation.left: tile2
                    KeyNavigation.up: tile1
                    KeyNavigation.down: tile5
                }

                GameTile {
                    id: tile4

                    handler: "GotoFantasy5"
                    text: qsTr("Fantasy 5")
                    subtitle: qsTr("With EZmatch")
                    mark: qsTr("5 numbers")
                    accent: Theme.fantasy5
                    accentDeep: Theme.fantasy5Deep
                    KeyNavigation.right: tile5
                    KeyNavigation.up: tile2
                    KeyNavigation.down: tile6
                }

                GameTile {
                    id: tile5

                    handler: "GotoJackpotTriplePlay"
                    text: qsTr("Jackpot Triple Play")
                    subtitle: qsTr("Three plays a ticket")
                    mark: qsTr("6 numbers")
                    accent: Theme.jackpotTriplePlay
                    accentDeep: Theme.jackpotTriplePlayDeep
                    KeyNavigation.left: tile4
                    KeyNavigation.up: tile3
                    KeyNavigation.down: tile7
                }
            }

            MenuSection {
                text: qsTr("Florida Pick games")
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.spaceM
                rowSpacing: Theme.spaceM

                GameTile {
                    id: tile6

                    handler: "GotoPick2"
                    text: qsTr("Pick 2")
                    subtitle: qsTr("Midday and evening")
                    mark: qsTr("2 digits")
                    accent: Theme.pick2
                    accentDeep: Theme.pick2Deep
                    KeyNavigation.right: tile7
                    KeyNavigation.up: tile4
                    KeyNavigation.down: tile8
                }

                GameTile {
                    id: tile7

                    handler: "GotoPick3"
                    text: qsTr("Pick 3")
                    subtitle: qsTr("Midday and evening")
                    mark: qsTr("3 digits")
                    accent: Theme.pick3
                    accentDeep: Theme.pick3Deep
                    KeyNavigation.left: tile6
                    KeyNavigation.up: tile5
                    KeyNavigation.down: tile9
                }

                GameTile {
                    id: tile8

                    handler: "GotoPick4"
                    text: qsTr("Pick 4")
                    subtitle: qsTr("Midday and evening")
                    mark: qsTr("4 digits")
                    accent: Theme.pick4
                    accentDeep: Theme.pick4Deep
                    KeyNavigation.right: tile9
                    KeyNavigation.up: tile6
                }

                GameTile {
                    id: tile9

                    handler: "GotoPick5"
                    text: qsTr("Pick 5")
                    subtitle: qsTr("Midday and evening")
                    mark: qsTr("5 digits")
                    accent: Theme.pick5
                    accentDeep: Theme.pick5Deep
                    KeyNavigation.left: tile8
                    KeyNavigation.up: tile7
                }
            }
        }
    }

    NoticePanel {
        id: rateUs

        objectName: "RateUsPanel"
        visible: false
        emblem: "★"
        accent: Theme.gold
        title: qsTr("Enjoying Lottery Results?")
        message: qsTr("If the app helps you follow your games, please take a moment to rate it. It helps us a lot.")

        PillButton {
            Layout.fillWidth: true
            handler: "ŞimdiOylaFunc"
            text: qsTr("Rate now")
            accent: Theme.brand
        }

        PillButton {
            Layout.fillWidth: true
            handler: "NormalKapatFunc"
            kind: PillButton.Tonal
            text: qsTr("Maybe later")
            accent: Theme.brand
        }

        PillButton {
            Layout.fillWidth: true
            handler: "BunuBirDahaGöstermeFunc"
            kind: PillButton.Plain
            text: qsTr("Don't ask again")
        }
    }

    NoticePanel {
        id: firstOpen

        objectName: "FirstOpenPanelObj"
        visible: false
        emblem: "i"
        accent: Theme.brand
        title: qsTr("Welcome")
        message: qsTr("Each game shows the latest results as published on the official lottery web sites, "
                      + "fetched when you open it. Always check your ticket with the official lottery before claiming a prize.")

        PillButton {
            Layout.fillWidth: true
            handler: "OKbutton"
            text: qsTr("Got it")
            accent: Theme.brand
        }
    }
}
