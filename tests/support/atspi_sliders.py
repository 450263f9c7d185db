#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The two sliders as a screen reader meets them, over the AT-SPI bus.

usage: atspi_sliders.py <pid of dravicon>

Run by tests/e2e_accessibility.sh once the program shows its window and that
window has the keyboard focus. Reads the program's accessibility tree through
libatspi, as Orca does, presses keys with xdotool and listens to what the
program announces. Prints a line per check, "ok   ..." or "FAIL ...", and
ends with the number of checks that failed as its status.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_tree import application, fresh  # noqa: E402

UPPER, LOWER = "Upper slider", "Lower slider"
DOES = {
    UPPER: "Slides the frequency, beamwidth and gain scales against the diameter"
    " and efficiency scales.",
    LOWER: "Slides the lower diameter and far field range scales against the"
    " lower frequency scale.",
}
# The readings at the start-up value, 16380, and two steps of 10 to the left.
AT_START = {
    UPPER: "3 dB beamwidth 6.64 deg, 10 dB beamwidth 12.4 deg, gain at 100 % 30.7 dBi",
    LOWER: "Far field range 103 m",
}
TWO_LEFT = {
    UPPER: "3 dB beamwidth 6.60 deg, 10 dB beamwidth 12.3 deg, gain at 100 % 30.7 dBi",
    LOWER: "Far field range 102 m",
}
START_VALUE, TWO_LEFT_VALUE = 16380, 16360

# What a screen reader listens to on a slider. A new value comes in one of two
# ways, and screen readers listen to both; Qt 6.4's bridge uses the first.
DESCRIPTION_EVENT = "object:property-change:accessible-description"
VALUE_EVENTS = ("object:property-change:accessible-value", "object:value-changed")
FOCUS_EVENT = "object:state-changed:focused"
# What Orca speaks under Qt 6.4: a notification of the window shown with the
# readings as its name.
SHOWING_EVENT = "object:state-changed:showing"

failures = 0


def check(what, holds, seen=None):
    global failures
    print(("ok   " if holds else "FAIL ") + what)
    if not holds:
        failures += 1
        if seen is not None:
            print(f"     saw: {seen!r}")
    return holds


def pump_until(seconds, condition):
    """Lets libatspi deliver what arrives until the condition holds or the
    deadline passes; the condition's last result."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.02)


def summary(events):
    """What was heard, for a failure's report."""
    return [(kind, source.get_name(), text) for kind, source, _, text in events]


def find_sliders(pid):
    """The sliders found in the program's tree, by name and role. The program
    joins the bus a moment after its window shows, so this waits for both."""

    def walk(node, found):
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is None:
                continue
            if child.get_role() == Atspi.Role.SCROLL_BAR and child.get_name() in DOES:
                found[child.get_name()] = child
            walk(child, found)
        return found

    def both():
        app = application(pid)
        found = walk(app, {}) if app is not None else {}
        return found if len(found) == 2 else None

    return pump_until(10, both) or {}


def description_and_value(slider):
    fresh(slider)
    return (
        slider.get_description(),
        Atspi.Value.get_current_value(slider),
        Atspi.Value.get_minimum_value(slider),
        Atspi.Value.get_maximum_value(slider),
    )


def expected(name, readings):
    return f"{readings}. {DOES[name]}"


def main():
    pid = int(sys.argv[1])
    Atspi.init()

    sliders = find_sliders(pid)
    if not check(
        "the program's tree holds both sliders as scroll bars", len(sliders) == 2, sorted(sliders)
    ):
        return 1

    # At start-up: the readings in front of the sentence, and the numeric value.
    for name, slider in sliders.items():
        seen = description_and_value(slider)
        check(
            f"{name} at start-up: description with its readings, value {START_VALUE} in 0..32767",
            seen == (expected(name, AT_START[name]), START_VALUE, 0, 32767),
            seen,
        )

    # A screen reader hears only what it listens to: the program sends an
    # event once the registry has passed on that someone listens for it.
    # Qt 6.4's bridge sends a changed description as a reference to the
    # slider, not as the new text, so the text is read from the slider as the
    # event arrives; a bridge that sends the text is taken at its word.
    events = []

    def on_event(event):
        text = event.any_data if isinstance(event.any_data, str) else None
        if event.type == DESCRIPTION_EVENT and text is None:
            text = fresh(event.source).get_description()
        if event.type == SHOWING_EVENT:
            if fresh(event.source).get_role() != Atspi.Role.NOTIFICATION:
                return
            text = event.source.get_name()
        events.append((event.type, event.source, event.detail1, text))

    # The program asks the registry for every listener each time one is
    # added; the focus listener goes last, so that hearing a focus change
    # proves the program knows of all of them before a key moves a slider.
    listener = Atspi.EventListener.new(on_event)
    for event_type in (DESCRIPTION_EVENT, SHOWING_EVENT) + VALUE_EVENTS + (FOCUS_EVENT,):
        listener.register(event_type)

    for name in (UPPER, LOWER):
        slider = sliders[name]

        def heard(kinds, holds=lambda detail, text: True):
            """Whether an event of one of these kinds came from this slider."""
            return any(
                kind in kinds and source == slider and holds(detail, text)
                for kind, source, detail, text in events
            )

        del events[:]
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        focused = pump_until(5, lambda: heard((FOCUS_EVENT,), lambda gained, _: gained == 1))
        if not check(f"Tab moves the focus to the {name}", focused, summary(events)):
            continue

        del events[:]
        subprocess.run(["xdotool", "key", "Left", "Left"], check=True)
        want = expected(name, TWO_LEFT[name])
        check(
            f"after Left Left the {name} announces a new value and the new readings",
            pump_until(
                5,
                lambda: heard(VALUE_EVENTS)
                and heard((DESCRIPTION_EVENT,), lambda _, text: text == want),
            ),
            summary(events),
        )
        check(
            f"after Left Left a notification is shown with the {name}'s new readings",
            pump_until(
                5,
                lambda: any(
                    kind == SHOWING_EVENT and detail == 1 and text == TWO_LEFT[name]
                    for kind, _, detail, text in events
                ),
            ),
            summary(events),
        )
        seen = description_and_value(slider)
        check(
            f"the {name} then reads {TWO_LEFT_VALUE}, and its description agrees",
            seen[:2] == (want, TWO_LEFT_VALUE),
            seen,
        )
    return failures


if __name__ == "__main__":
    sys.exit(main())
