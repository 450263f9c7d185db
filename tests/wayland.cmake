# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Included by tests/CMakeLists.txt once every test is listed, with
# test_sources the tests' sources and their tests' environments set.

# The GUI tests, those whose main opens a display through the toolkit's
# Application, once more on Qt's Wayland platform, each against a headless
# Weston of its own (support/weston.sh): test <name>_wayland, label wayland.
# Headless Weston has no seat: no keyboard focus, so no active window, no
# clipboard, no popup menu (a popup's grab needs an input event). What needs
# one runs instead against a Weston on an Xvfb of its own (weston.sh --seat),
# whose seat has a pointer and a keyboard: test <name>_wayland_seat, label
# wayland. Each entry is a whole test or <test>:<function>.
set(wayland_seated
    # Key presses reach only the active window.
    tst_readingaids:failingCommandEndsWithTheReport tst_readingaids:commandKeysFromAnyWidget
    tst_zoom:actualSizeAsBefore tst_zoom:zoomOnEveryPage
    # The Set dialog's line edits, drawing their cursor, ask the seat for its
    # text input: with no seat Qt 6.4's Wayland plugin now and then crashes
    # (QWaylandInputDevice::textInput).
    tst_zoom:setDialogGrows tst_zoom:setDialogSteadyFromItsFirstShow
    # Every case types into the dialog's fields.
    tst_setentries tst_setrefusals tst_setdialogtext
    # The clipboard's data device belongs to a seat.
    tst_readingaids:copiedReadings
    # The context menu's popup grabs with the serial of an input event.
    tst_readingaids:contextMenu
    # It copies to the clipboard and works the file and print dialogs, whose
    # line edits ask for the seat's text input.
    tst_picturecommands)
# Functions left out of every Wayland run, with or without a seat, and run
# on the offscreen platform as before.
set(wayland_left_out
    # They measure against the offscreen platform's screen of 800 x 800:
    # they run on a Weston of that size, as tst_zoom_wayland_small_screen.
    tst_zoom:madeAtAZoom tst_zoom:zoomInStopsAtTheScreensEdge
    # A Wayland client is not told where its window lies; Qt puts the Set
    # dialog's frame at the screen's top edge, which is not inside the
    # screen as the test asks.
    tst_setdialogtext:whateverIsTyped
    # Each case starts the window again and shows a message box, dozens in a
    # row: Qt 6.4's Wayland plugin now and then aborts in its event thread on
    # windows made and ended that fast (see tst_faultsweep below). The same
    # cases run on the offscreen platform and draw nothing Wayland would
    # draw otherwise.
    tst_picc:refusedInEveryPass)
foreach(letter a b c d e f g h)
    list(APPEND wayland_left_out tst_pic${letter}:refusedStatement)
endforeach()
# Whole tests left out, each with its reason.
string(CONCAT wayland_skipped_tst_dialogzoom
    "it measures the file and print dialogs against a screen of 1366 x 768, which "
    "tst_dialogzoom_wayland_laptop gives it on a Weston with a seat")
string(CONCAT wayland_skipped_tst_fuzz
    "it resizes the window in the same moment as it restores it from maximised, before Weston "
    "agrees; Weston ends a client whose size contradicts the state it holds (no user can do it)")
foreach(name tst_errors tst_errornumbers)
    string(CONCAT wayland_skipped_${name}
        "its cases start the window again with a statement refused and show message boxes, "
        "which trips the race of Qt 6.4's Wayland plugin described for tst_faultsweep")
endforeach()
string(CONCAT wayland_skipped_tst_faultsweep
    "it starts and ends the window hundreds of times; Qt 6.4's Wayland plugin then, one run in "
    "four, aborts in its event thread (wl_proxy_unref: proxy->refcount > 0) or hangs, a race "
    "fixed in later Qt (codereview.qt-project.org/c/qt/qtwayland/+/445585)")
set(weston_wrapper ${CMAKE_CURRENT_SOURCE_DIR}/support/weston.sh)
foreach(source IN LISTS test_sources)
    get_filename_component(name ${source} NAME_WE)
    file(STRINGS ${source} opens_display REGEX "^DRAVICON_TEST_MAIN")
    if(NOT opens_display)
        continue()
    endif()
    set(twins)
    if(DEFINED wayland_skipped_${name})
        add_test(NAME ${name}_wayland COMMAND bash -c "echo \"left out on Wayland: $1\"; exit 77"
                 -- "${wayland_skipped_${name}}")
        list(APPEND twins ${name}_wayland)
    else()
        set(left_out)
        foreach(entry IN LISTS wayland_left_out)
            if(entry MATCHES "^${name}:(.+)$")
                list(APPEND left_out --without ${CMAKE_MATCH_1})
            endif()
        endforeach()
        set(seated)
        foreach(entry IN LISTS wayland_seated)
            if(entry MATCHES "^${name}:(.+)$")
                list(APPEND seated ${CMAKE_MATCH_1})
            endif()
        endforeach()
        if(name IN_LIST wayland_seated)
            add_test(NAME ${name}_wayland_seat
                     COMMAND bash ${weston_wrapper} --seat ${left_out} $<TARGET_FILE:${name}>)
            list(APPEND twins ${name}_wayland_seat)
        else()
            set(without ${left_out})
            foreach(function IN LISTS seated)
                list(APPEND without --without ${function})
            endforeach()
            add_test(NAME ${name}_wayland
                     COMMAND bash ${weston_wrapper} ${without} $<TARGET_FILE:${name}>)
            list(APPEND twins ${name}_wayland)
            if(seated)
                add_test(NAME ${name}_wayland_seat
                         COMMAND bash ${weston_wrapper} --seat $<TARGET_FILE:${name}> ${seated})
                list(APPEND twins ${name}_wayland_seat)
            endif()
        endif()
    endif()
    get_test_property(${name} ENVIRONMENT environment)
    list(TRANSFORM environment REPLACE "^QT_QPA_PLATFORM=.*" "QT_QPA_PLATFORM=wayland")
    get_test_property(${name} TIMEOUT timeout)
    set_tests_properties(${twins} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${timeout}
                         LABELS wayland SKIP_RETURN_CODE 77)
endforeach()
# The zoom that stops at the screen's edge, with the seat its keys need, on a
# screen of the size the offscreen platform has.
add_test(NAME tst_zoom_wayland_small_screen
         COMMAND bash ${weston_wrapper} --seat --size 800x800 $<TARGET_FILE:tst_zoom> madeAtAZoom
                 zoomInStopsAtTheScreensEdge)
get_test_property(tst_zoom_wayland ENVIRONMENT environment)
set_tests_properties(tst_zoom_wayland_small_screen PROPERTIES ENVIRONMENT "${environment}"
                     TIMEOUT 600 LABELS wayland)
# The file and print dialogs at every zoom, on a laptop's screen, with the
# seat their line edits ask for.
add_test(NAME tst_dialogzoom_wayland_laptop
         COMMAND bash ${weston_wrapper} --seat --size 1366x768 $<TARGET_FILE:tst_dialogzoom>)
get_test_property(tst_dialogzoom ENVIRONMENT environment)
list(TRANSFORM environment REPLACE "^QT_QPA_PLATFORM=.*" "QT_QPA_PLATFORM=wayland")
set_tests_properties(tst_dialogzoom_wayland_laptop PROPERTIES ENVIRONMENT "${environment}"
                     TIMEOUT 600 LABELS wayland)
