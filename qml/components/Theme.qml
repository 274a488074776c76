pragma Singleton

import QtQuick

// Colours, type scale and spacing of every screen. Light and dark follow the
// system palette: a dark window colour switches the whole app to dark.
QtObject {
    id: root

    readonly property SystemPalette system: SystemPalette {
        colorGroup: SystemPalette.Active
    }
    readonly property bool dark: system.window.hslLightness < 0.5

    // Surfaces and text
    readonly property color background: dark ? "#101318" : "#f2f4f8"
    readonly property color surface: dark ? "#1b1f27" : "#ffffff"
    readonly property color surfaceAlt: dark ? "#232834" : "#f6f7fa"
    readonly property color divider: dark ? "#2e3440" : "#e3e6ec"
    readonly property color textPrimary: dark ? "#eef1f6" : "#161a22"
    readonly property color textSecondary: dark ? "#a3abba" : "#5b6373"
    readonly property color textMuted: dark ? "#6f7888" : "#8d94a3"
    readonly property color textOnAccent: "#ffffff"
    readonly property color textOnAccentSoft: "#e6ffffff"
    readonly property color scrim: dark ? "#b3000000" : "#8c0b0f18"
    readonly property color shadow: dark ? "#40000000" : "#1a1b2030"
    readonly property color skeleton: dark ? "#2b313d" : "#e6e9ef"
    readonly property color onAccentOverlay: "#29ffffff"
    readonly property color onAccentOverlayStrong: "#40ffffff"
    readonly property color pressedOverlay: "#22000000"
    readonly property color clear: "transparent"
    readonly property color gloss: "#4dffffff"
    readonly property color focusRing: dark ? "#8fb4ff" : "#1f3c88"

    // Balls
    readonly property color ballFace: dark ? "#f4f5f8" : "#ffffff"
    readonly property color ballText: "#161a22"
    readonly property color ballRing: dark ? "#59606e" : "#cfd4dd"
    readonly property color ballPlaceholder: dark ? "#262b35" : "#eceef3"
    readonly property color ballPlaceholderRing: dark ? "#343a46" : "#dde1e8"

    // Game accents; the "extra" colours mark the bonus ball of a game.
    readonly property color powerBall: "#c8102e"
    readonly property color powerBallDeep: "#7d0a1d"
    readonly property color powerBallExtra: "#e0142f"
    readonly property color megaMillions: "#0a5bb5"
    readonly property color megaMillionsDeep: "#063a75"
    readonly property color megaMillionsExtra: "#f2b705"
    readonly property color lotto: "#e2521d"
    readonly property color lottoDeep: "#9c340f"
    readonly property color cash4Life: "#16874a"
    readonly property color cash4LifeDeep: "#0b5a30"
    readonly property color cash4LifeExtra: "#f0a500"
    readonly property color fantasy5: "#7b3fc4"
    readonly property color fantasy5Deep: "#4e2287"
    readonly property color jackpotTriplePlay: "#0f8a8f"
    readonly property color jackpotTriplePlayDeep: "#07585c"
    readonly property color pick2: "#d81b73"
    readonly property color pick2Deep: "#8f0f4b"
    readonly property color pick3: "#ef7d00"
    readonly property color pick3Deep: "#a65500"
    readonly property color pick4: "#2f7de1"
    readonly property color pick4Deep: "#1a4f99"
    readonly property color pick5: "#5a9e1f"
    readonly property color pick5Deep: "#3a6a10"
    readonly property color brand: "#1f3c88"
    readonly property color brandDeep: "#0f1f4d"
    readonly property color sun: "#f5b400"
    readonly property color moon: dark ? "#c9d3ff" : "#5161b8"
    readonly property color gold: "#f2b705"

    // Type scale (pixel sizes), drawn for the common desktop font of 11 pt and grown with
    // a larger system font (up to twice), together with the balls and touch targets.
    readonly property font systemFont: Qt.application.font
    readonly property real fontScale: Math.min(2, Math.max(1, root.systemFont.pointSizeF > 0
                                                           ? root.systemFont.pointSizeF / 11
                                                           : root.systemFont.pixelSize / 14.67))
    readonly property int fontScreenTitle: Math.round(28 * root.fontScale)
    readonly property int fontDisplay: Math.round(34 * root.fontScale)
    readonly property int fontHeadline: Math.round(24 * root.fontScale)
    readonly property int fontTitle: Math.round(19 * root.fontScale)
    readonly property int fontSubtitle: Math.round(16 * root.fontScale)
    readonly property int fontBody: Math.round(15 * root.fontScale)
    readonly property int fontLabel: Math.round(13 * root.fontScale)
    readonly property int fontCaption: Math.round(12 * root.fontScale)
    readonly property int fontTiny: Math.round(10 * root.fontScale)
    readonly property int weightRegular: Font.Normal
    readonly property int weightMedium: Font.DemiBold
    readonly property int weightBold: Font.Bold
    readonly property real capsSpacing: 1

    // Spacing, radii and sizes
    readonly property int spaceXxs: 2
    readonly property int spaceXs: 4
    readonly property int spaceS: 8
    readonly property int spaceM: 12
    readonly property int spaceL: 16
    readonly property int spaceXl: 24
    readonly property int spaceXxl: 32
    readonly property int radiusS: 8
    readonly property int radiusM: 14
    readonly property int radiusL: 20
    readonly property int headerHeight: 112
    readonly property int bandOverlap: 68
    readonly property int touchTarget: Math.round(44 * root.fontScale)
    readonly property int iconSize: Math.round(24 * root.fontScale)
    readonly property int focusWidth: 3
    readonly property int ballLarge: Math.round(44 * root.fontScale)
    readonly property int ballMedium: Math.round(34 * root.fontScale)
    readonly property int ballSmall: Math.round(28 * root.fontScale)
    readonly property int ballTiny: Math.round(24 * root.fontScale)
    readonly property int bannerReserve: Math.round(64 * root.fontScale)
    readonly property int tileHeight: Math.round(112 * root.fontScale)
    readonly property int buttonHeight: Math.round(44 * root.fontScale)
    readonly property int hairline: 1
    readonly property int ringWidth: 2
    readonly property int historyDateWidth: Math.round(98 * root.fontScale)
    readonly property int chipMinWidth: Math.round(40 * root.fontScale)
    readonly property int skeletonShort: 34
    readonly property int skeletonMedium: 70
    readonly property int skeletonLong: 140
    readonly property int skeletonWide: 210

    // Default window size of a screen (a phone in portrait)
    readonly property int screenWidth: 412
    readonly property int screenHeight: 915

    // The accessible name of a value: its non-empty context parts, then the value,
    // or a note that it is still coming: "Powerball, draw of Dec 22, 2026, ball 3: 41".
    function spoken(parts: var, value: string): string {
        const context = parts.filter(part => part && part.length > 0).join(", ")
        const shown = value.length > 0 ? value : qsTr("not loaded yet")
        return context.length > 0 ? context + ": " + shown : shown
    }

    // A date as the search results write it (12/19/2026) in words (Dec 19, 2026), for
    // reading aloud; other texts stay as they are.
    function spokenDate(text: string): string {
        const parts = /^(\d{1,2})\/(\d{1,2})\/(\d{4})$/.exec(text.trim())
        if (!parts)
            return text
        return Qt.formatDate(new Date(Number(parts[3]), Number(parts[1]) - 1, Number(parts[2])), "MMM d, yyyy")
    }

    // An accent colour made readable as text on the surface colour: lighter in dark mode.
    function readable(accentColor: color): color {
        return root.dark ? Qt.lighter(accentColor, 1.7) : accentColor
    }

    // The soft background of a chip or badge in an accent colour.
    function soft(accentColor: color): color {
        return root.tint(accentColor, root.dark ? 0.3 : 0.12)
    }

    // A colour at the given opacity, for tinted chips and rows.
    function tint(base: color, alpha: real): color {
        return Qt.rgba(base.r, base.g, base.b, alpha)
    }
}
