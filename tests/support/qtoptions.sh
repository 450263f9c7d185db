# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end scripts of the command line: Qt 6.4's options,
# with values that keep the window on the test's display. Source it after
# begin_e2e and start_own_xvfb, then call qt_options_given.

# qt_options_given: $icon, $sheet, $visual, $default_visual and $qt_options.
qt_options_given()
{
    # What the options are given: an icon of a size no other icon has, a style
    # sheet that paints the buttons magenta, a visual of this screen that Qt
    # would not choose itself.
    icon=$work/icon.png
    sheet=$work/sheet.qss
    convert -size 3x5 xc:red "$icon"
    echo 'QPushButton { background: rgb(255, 0, 255) }' >"$sheet"
    default_visual=$(xwininfo -root | awk '/Visual:/ { print $2 }')
    visual=$(xdpyinfo | awk -v default="$default_visual" '
        /visual id:/ { id = $3 } /class:/ { class = $2 }
        /depth:/ && class == "TrueColor" && $2 == 24 && id != default { print id; exit }')
    [[ -n $visual ]] || fatal "the screen has no second TrueColor visual: $(xdpyinfo | grep -c 'visual id')"

    # Qt 6.4's options, as QCoreApplication, QGuiApplication, QApplication and the
    # X11 platform read them, each with one dash or two. "next": the value only
    # as the next argument (Qt passes over -platform=xcb); "either": also joined
    # by '='; "flag": no value.
    # option | form | a value that keeps the window on this display
    qt_options=(
        "qmljsdebugger|either|port:3768"
        "platform|next|xcb"
        "platformpluginpath|next|$work"
        "platformtheme|next|none"
        "plugin|next|none"
        "qwindowgeometry|next|+40+40"
        "qwindowicon|next|$icon"
        "qwindowtitle|next|Cli"
        "reverse|flag|"
        "session|next|none"
        "style|either|Fusion"
        "geometry|next|+40+40"
        "icon|next|$icon"
        "title|next|Cli"
        "stylesheet|either|$sheet"
        "widgetcount|flag|"
        "display|next|$display"
        "dograb|flag|"
        "name|next|cli"
        "nograb|flag|"
        "visual|next|$visual"
    )
}
