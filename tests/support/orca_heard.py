#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a blind user hears from Orca while working the nomogram.

usage: orca_heard.py <pid of dravicon> <its window> <file the speech goes to> <log to write>
                     <path of dravicon> [--window-manager]

Run by tests/e2e_orca.sh once Orca runs, speaking into a file, and the
program shows its window. Each step presses keys (or
the mouse) as a user does, waits until Orca has finished speaking, and
checks the words it said. The readings a step must make Orca say are read
from the slider's accessible description over AT-SPI, as a screen reader
reads it afresh, not worked out here. Prints a line per check, "ok   ..." or
"FAIL ...", writes each step and what was heard to the log, and ends with the
number of checks that failed as its status. With --window-manager, the window
is under one that gives it the keyboard, and only the example question is
asked.
"""

import json
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspi_tree import application, find, fresh  # noqa: E402

# How long a step may take to be spoken; Orca usually needs well under a
# second, but the test also runs on a loaded machine under a sanitizer.
SPOKEN_WITHIN = 15
# Orca has finished a step when it has said nothing for this long.
QUIET = 1.5

# Words that tell that a punctuation mark was spelled out.
SPELLED = re.compile(r"\b(semi|semicolon|dash|colon|hyphen|slash)\b", re.IGNORECASE)

failures = 0
program = None  # the path of dravicon, for its own answers
window = None  # the id of its window
log = None


def check(what, holds, heard=None):
    global failures
    print(("ok   " if holds else "FAIL ") + what)
    if not holds:
        failures += 1
        if heard is not None:
            print(f"     heard: {heard!r}")
    return holds


def spoken_form(text):
    """Text as it can be compared with what the speech engine was given: the
    engine says "%" as "percent" and spaces figures as it likes."""
    return re.sub(r"\s+", "", text.replace("%", "percent")).lower()


class Speech:
    """The file Orca's speech goes to, read from where the last step ended."""

    def __init__(self, path):
        self.path = path
        self.mark = self.size()

    def size(self):
        with open(self.path, "rb") as f:
            return len(f.read())

    def since_mark(self):
        with open(self.path, "rb") as f:
            return f.read()[self.mark :].decode("utf-8", "replace")

    def step(self, what, act, expect):
        """Acts, then waits until expect(heard) holds and Orca has gone
        quiet, or the time runs out. What was heard in the step."""
        self.mark = self.size()
        act()
        deadline = time.monotonic() + SPOKEN_WITHIN
        heard = ""
        while time.monotonic() < deadline:
            heard = self.since_mark()
            if expect(heard):
                break
            time.sleep(0.1)
        # Whatever follows belongs to this step too: wait for quiet.
        last, quiet_since = heard, time.monotonic()
        while time.monotonic() - quiet_since < QUIET and time.monotonic() < deadline + QUIET:
            time.sleep(0.1)
            heard = self.since_mark()
            if heard != last:
                last, quiet_since = heard, time.monotonic()
        log.write(f"{what}\n")
        for line in heard.strip().splitlines():
            log.write(f"    | {line.strip()}\n")
        log.flush()
        return heard


def key(*keys):
    return lambda: subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)


def typed_keys(keys, delay_ms):
    return lambda: subprocess.run(["xdotool", "key", "--delay", str(delay_ms), *keys], check=True)


def typed(text, delay_ms=80):
    return lambda: subprocess.run(["xdotool", "type", "--delay", str(delay_ms), text], check=True)


# A person's typing pace: a key every 0.3 s.
PACE_MS = 300


def readings_of(slider):
    """The readings in front of the slider's description, as it reads now."""
    return fresh(slider).get_description().split(". ")[0]


def value_of(slider):
    return int(Atspi.Value.get_current_value(fresh(slider)))


# How the speech engine spells out the marks that Orca leaves to it.
MARK_NAMES = re.compile(r"\b(left paren|right paren|colon|quote|semi|dash|middle dot)\b")


def words(text):
    """The words of a text, without marks or their spoken names: for texts
    of the Set dialog, whose wording is checked elsewhere."""
    text = MARK_NAMES.sub(" ", text.lower().replace("%", " percent "))
    return re.sub(r"[^0-9a-z]+", "", text)


def once(readings, heard):
    return spoken_form(heard).count(spoken_form(readings)) == 1


def no_spelled_punctuation(heard):
    return SPELLED.search(heard) is None


def slider_steps(speech, slider, name, steps):
    """Each step moves the slider; Orca then says the new readings once."""
    for what, act in steps:
        before = value_of(slider)
        expected = {}

        def heard_readings(heard):
            # The readings to hear are those the slider describes once it has
            # moved, read afresh each time.
            value = value_of(slider)
            expected["readings"] = readings_of(slider)
            return value != before and spoken_form(expected["readings"]) in spoken_form(heard)

        heard = speech.step(f"{name}: {what}", act, heard_readings)
        readings = readings_of(slider)
        check(
            f"{name}, {what}: moved from {before} to {value_of(slider)}; Orca says "
            f"{readings!r} once",
            value_of(slider) != before and once(readings, heard) and no_spelled_punctuation(heard),
            heard,
        )


def main():
    global log
    global program
    global window
    pid, window, speech_path, log_path = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    program = sys.argv[5]
    log = open(log_path, "w", encoding="utf-8")
    Atspi.init()
    app = None
    deadline = time.monotonic() + SPOKEN_WITHIN
    while app is None and time.monotonic() < deadline:
        app = application(pid)
        time.sleep(0.1)
    if not check("the program is on the accessibility bus", app is not None):
        return 1

    def slider_named(name):
        return find(app, lambda o: o.get_role() == Atspi.Role.SCROLL_BAR and o.get_name() == name)

    upper, lower = slider_named("Upper slider"), slider_named("Lower slider")
    if not check("both sliders are found", upper is not None and lower is not None):
        return 1
    speech = Speech(speech_path)
    if sys.argv[6:] == ["--window-manager"]:
        answer_under_a_window_manager(speech)
        log.close()
        return failures

    # The window as it takes the focus: a window ("frame") with its title,
    # and in it the page as a panel, not as a frame of its own, which a
    # listener takes for another window.
    title = fresh(app.get_child_at_index(0)).get_name()
    page = "Nomogram page panel"
    heard = speech.step(
        "the window takes the focus",
        lambda: subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True),
        lambda h: spoken_form("Nomogram page") in spoken_form(h),
    )
    check(
        f"the window takes the focus: Orca says '{title} frame', then '{page}'",
        spoken_form(f"{title} frame") in spoken_form(heard)
        and spoken_form(page) in spoken_form(heard),
        heard,
    )

    # Focus: name, role, position and readings.
    for name, slider in (("Upper slider", upper), ("Lower slider", lower)):
        heard = speech.step(
            f"Tab to the {name.lower()}",
            key("Tab"),
            lambda h, s=slider: spoken_form(readings_of(s)) in spoken_form(h),
        )
        check(
            f"Tab to the {name.lower()}: Orca says its name, role, value and readings",
            spoken_form(f"{name} scroll bar {value_of(slider)}") in spoken_form(heard)
            and once(readings_of(slider), heard)
            and no_spelled_punctuation(heard),
            heard,
        )
        if name == "Upper slider":
            x, y, width, height = extents(upper)
            slider_steps(
                speech,
                upper,
                name,
                [
                    ("Right", key("Right")),
                    ("Left", key("Left")),
                    ("Page Down", key("Next")),
                    ("Page Up", key("Prior")),
                    ("End", key("End")),
                    ("Home", key("Home")),
                    # At 0 the thumb stands just right of the left arrow.
                    ("a drag of the thumb", drag(x + height + 4, y + height // 2, 120)),
                    ("a click in the track", click(x + width - height - 10, y + height // 2)),
                ],
            )
        else:
            slider_steps(
                speech,
                lower,
                name,
                [("Left", key("Left")), ("Right", key("Right")), ("Page Up", key("Prior"))],
            )

    # Where am I: name, position and readings.
    heard = speech.step(
        "Where am I (KP_Enter) on the lower slider",
        key("KP_Enter"),
        lambda h: spoken_form(readings_of(lower)) in spoken_form(h),
    )
    check(
        "where am I: Orca says the slider's name, value and readings",
        spoken_form(f"Lower slider scroll bar {value_of(lower)}") in spoken_form(heard)
        and once(readings_of(lower), heard),
        heard,
    )

    # Commands say what they did.
    heard = speech.step("Ctrl+C", key("ctrl+c"), lambda h: "Readings copied." in h)
    check("Copy readings: Orca says 'Readings copied.'", "Readings copied." in heard, heard)
    for what, keys, zoom in (("Ctrl+=", "ctrl+equal", "Zoom 110 %"), ("Ctrl+0", "ctrl+0", "Zoom 100 %")):
        said = spoken_form(zoom)
        heard = speech.step(what, key(keys), lambda h, said=said: said in spoken_form(h))
        check(f"{what}: Orca says '{zoom}'", said in spoken_form(heard), heard)

    menu_and_keys(speech)
    pages(speech)
    set_dialog(speech, app)
    log.close()
    return failures


def extents(accessible):
    e = Atspi.Component.get_extents(fresh(accessible), Atspi.CoordType.SCREEN)
    return e.x, e.y, e.width, e.height


def drag(x, y, by):
    def act():
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "mousedown", "1"], check=True)
        for step in range(1, 7):
            subprocess.run(["xdotool", "mousemove", "--sync", str(x + by * step // 6), str(y)], check=True)
            time.sleep(0.05)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)

    return act


def click(x, y):
    return lambda: subprocess.run(
        ["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True
    )


# The page's menu as the README lists it, each entry with its key.
MENU = [
    ("Copy readings", "Ctrl+C"),
    ("Set from two quantities...", "Ctrl+G"),
    ("Save picture...", "Ctrl+S"),
    ("Copy picture", "Ctrl+Shift+C"),
    ("Print...", "Ctrl+P"),
    ("Zoom In", "Ctrl++"),
    ("Zoom Out", "Ctrl+-"),
    ("Actual Size", "Ctrl+0"),
]


def keyed(entry):
    """An entry and its key as words, as Orca should word the key: "+" as
    "plus", and the minus key as "minus", not the "dash" of a hyphen."""
    name, shortcut = entry
    return words(name) + words(shortcut.replace("+-", "+minus").replace("+", " plus "))


def entry_words(heard):
    """What was heard as words, less any dots after an entry that opens a
    dialog ("Print..."), which the engine would read as "dot dot dot"."""
    return words(re.sub(r"\bdot\b", " ", heard.lower()))


def no_dots(heard):
    return re.search(r"\bdot\b", heard, re.IGNORECASE) is None


def menu_and_keys(speech):
    """Shift+F10 opens the menu on its first entry, and every entry is said
    with its key, and without the dots the menu shows after an entry that
    opens a dialog: "Print Ctrl plus P", not "Print dot dot dot"."""
    heard = speech.step("Shift+F10", key("shift+F10"), lambda h: keyed(MENU[0]) in entry_words(h))
    check(
        f"Shift+F10 opens the menu: Orca says {MENU[0][0]!r} with its key",
        keyed(MENU[0]) in entry_words(heard),
        heard,
    )
    for entry in MENU[1:]:
        heard = speech.step(f"Down to {entry[0]}", key("Down"), lambda h, e=entry: keyed(e) in entry_words(h))
        check(
            f"Down: Orca says {entry[0].rstrip('.')!r} with {entry[1]!r}, and no dot",
            keyed(entry) in entry_words(heard) and no_dots(heard),
            heard,
        )
    speech.step("Escape", key("Escape"), lambda h: False)


def tab_to(speech, button):
    """Tabs until Orca names the push button; whether it did."""
    for _ in range(20):
        # Each stop says at least its name after the key's own echo.
        heard = speech.step(
            "Tab", key("Tab"), lambda h: f"{button} push button" in h or h.count("\n") >= 2
        )
        if f"{button} push button" in heard:
            return True
    return check(f"Tab reaches the {button} button", False, heard)


def pages(speech):
    """Return on a page button: the page's name and words are said, the
    keys among them on the Instructions page; the zoom keys work there."""
    if not tab_to(speech, "Instructions"):
        return
    said = "Instructions page. The upper nomogram relates the diameter"
    heard = speech.step("Return on Instructions", key("Return"), lambda h: words(said) in words(h))
    check(
        f"Return shows the Instructions page, and Orca says {said!r}... and every key",
        words(said) in words(heard) and all(keyed(entry) in entry_words(heard) for entry in MENU),
        heard,
    )
    for what, keys, zoom in (("Ctrl+=", "ctrl+equal", "Zoom 110 %"), ("Ctrl+0", "ctrl+0", "Zoom 100 %")):
        said = spoken_form(zoom)
        heard = speech.step(
            f"{what} on the Instructions page", key(keys), lambda h, said=said: said in spoken_form(h)
        )
        check(f"{what} on the Instructions page: Orca says '{zoom}'", said in spoken_form(heard), heard)
    # The focus went on to the Company Info button.
    # The focus goes on to the page itself, which Orca reads, once.
    said = ["Company information page", "Tovrin, Dish antennas", "Works Tovrin Antenna Works",
            "27 Reflector Lane Northbridge", "Telephone 555 0142"]
    heard = speech.step("Return on Company Info", key("Return"), lambda h: words(said[-1]) in words(h))
    check(
        f"Return shows the Company page, and Orca says its name and details once, no mark "
        f"named: {said!r}",
        all(words(heard).count(words(d)) == 1 for d in said) and no_spelled_punctuation(heard),
        heard,
    )
    if not tab_to(speech, "Nomogram"):
        return
    said = ["Nomogram page", "Two slide rule nomograms"]
    heard = speech.step("Return on Nomogram", key("Return"), lambda h: words(said[-1]) in words(h))
    check(
        f"Return shows the Nomogram page again, and Orca says {said!r} once",
        all(words(heard).count(words(d)) == 1 for d in said),
        heard,
    )


def set_dialog(speech, app):
    """The Set dialog: fields named as they take the focus, a refusal said
    as it appears, and the Set said once taken."""

    def field(name):
        return find(app, lambda o: o.get_role() == Atspi.Role.TEXT and o.get_name() == name)

    heard = speech.step("Ctrl+G", key("ctrl+g"), lambda h: words("Diameter in m") in words(h))
    check(
        "the Set dialog opens: Orca names the first field, Diameter in m, once, and no bracket",
        words(heard).count(words("Diameter in m text")) == 1 and "paren" not in heard,
        heard,
    )
    # A refusal is said for text left as it is: on leaving the field at once.
    said = 'Diameter: "abc" is not a number'
    heard = speech.step(
        "type abc at a person's pace, then Tab at once",
        lambda: (typed("abc", PACE_MS)(), key("Tab")()),
        lambda h: words(said) in words(h) and words("Frequency in GHz") in words(h),
    )
    check(
        f"leaving a refused field: Orca says {said!r} once, then names the next field",
        words(heard).count(words(said)) == 1
        and words(heard).find(words(said)) < words(heard).find(words("Frequency in GHz")),
        heard,
    )
    speech.step("Shift+Tab back", key("shift+Tab"), lambda h: words("Diameter in m") in words(h))
    said = "Diameter accepted."
    heard = speech.step(
        "type 30 over it at a person's pace",
        lambda: (key("ctrl+a")(), typed("30", PACE_MS)()),
        lambda h: words(said) in words(h),
    )
    check(f"the refused field made good: Orca says {said!r} once", words(heard).count(words(said)) == 1, heard)
    heard = speech.step(
        "Tab to the next field", key("Tab"), lambda h: words("Frequency in GHz") in words(h)
    )
    check(
        "Tab: Orca names the next field, Frequency in GHz, once",
        words(heard).count(words("Frequency in GHz")) == 1,
        heard,
    )

    frequency = field("Frequency in GHz")
    if not check("the frequency field is found", frequency is not None):
        return
    takes = fresh(frequency).get_description()

    def refusal():
        # What the field's description says beyond what the field takes.
        return fresh(frequency).get_description()[len(takes) :].strip()

    heard = speech.step(
        "type 10 kg at a person's pace",
        typed("10 kg", PACE_MS),
        lambda h: refusal() and words(refusal()) in words(h),
    )
    check(
        f"a refusal appears beside the field, and once typing stops Orca says it once, and "
        f"none for what was typed on the way: {refusal()!r}",
        bool(refusal())
        and words(heard).count(words(refusal())) == 1
        and words(heard).count(words("is not in GHz")) == 1,
        heard,
    )
    said = "Frequency accepted."
    heard = speech.step(
        "erase the unit at a person's pace",
        typed_keys(["BackSpace"] * 3, PACE_MS),
        lambda h: not refusal() and words(said) in words(h),
    )
    check("the refusal is gone once the unit is erased", not refusal())
    check(f"Orca then says {said!r} once", words(heard).count(words(said)) == 1, heard)
    # What the Set found, in the figures the program's own answer gives for
    # the same dish.
    answer = own_answer("--diameter", "30", "--frequency", "10")
    wanted = (
        f"3 dB beamwidth {answer['beamwidth_3dB_deg']} deg, "
        f"10 dB beamwidth {answer['beamwidth_10dB_deg']} deg, "
        f"gain at 55 % {answer['gain_at_efficiency_dBi']} dBi. Lower slider beyond reach."
    )
    # The empty Gain field shows what it reads, grey; Orca says it with the
    # field, and again when asked where the focus is.
    shown = f"Left empty, it reads {answer['gain_at_efficiency_dBi']} dBi"
    for what, keys in (("Tab to the Gain field", "Tab"), ("Where am I (KP_Enter) on it", "KP_Enter")):
        heard = speech.step(what, key(keys), lambda h: spoken_form(shown) in spoken_form(h))
        check(f"{what}: Orca says {shown!r}", spoken_form(shown) in spoken_form(heard), heard)
    heard = speech.step("Enter", key("Return"), lambda h: spoken_form(wanted) in spoken_form(h))
    check(
        f"Enter takes the Set and Orca says {wanted!r}",
        spoken_form(wanted) in spoken_form(heard) and no_spelled_punctuation(heard),
        heard,
    )
    example_question(speech)


def example_question(speech):
    """What diameter gives 40 dBi at 12 GHz? Typed at a person's pace, with
    no refusal said for the 4 of 40, and the diameter said after Enter as
    the program's own answer gives it."""
    answer = own_answer("--gain", "40", "--frequency", "12")
    wanted = f"Diameter {answer['diameter_m']} m"
    # The test's X server has no window manager, which would give the
    # window the focus back once the dialog has gone.
    speech.step(
        "the window takes the focus again",
        lambda: subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True),
        lambda h: bool(h.strip()),
    )
    # The dialog opens on the diameter Set before, 30, selected: Orca reads
    # the field itself, its whole text, not the first figure of it.
    heard = speech.step("Ctrl+G", key("ctrl+g"), lambda h: words("Diameter in m text") in words(h))
    read = heard.split("Diameter in m text")[-1]
    check(
        "the Set dialog opens on Diameter holding 30: Orca reads '30 selected', never '3 selected'",
        words("Diameter in m text") in words(heard)
        and words(read).startswith(words("30 selected"))
        and re.search(r"(?<![\d.])3\s+selected", heard) is None,
        heard,
    )
    speech.step("clear Diameter, Tab", lambda: (key("ctrl+a", "BackSpace")(), key("Tab")()),
                lambda h: words("Frequency in GHz") in words(h))
    speech.step("type 12, Tab", lambda: (typed("12", PACE_MS)(), key("Tab")()),
                lambda h: words("Gain in dBi") in words(h))
    heard = speech.step("type 40 at a person's pace", typed("40", PACE_MS), lambda h: "0" in h)
    check("typing 40: no refusal is said for the 4", "cannot show" not in heard, heard)
    heard = speech.step("Enter", key("Return"), lambda h: spoken_form(wanted) in spoken_form(h))
    check(f"Enter takes the Set and Orca says {wanted!r}", spoken_form(wanted) in spoken_form(heard), heard)


def answer_under_a_window_manager(speech):
    """The example question with the keys the issue's person pressed, on a
    window that a window manager gives the keyboard, and gives it back as
    the dialog closes: Orca then says the window's name as well as the
    answer."""
    answer = own_answer("--gain", "40", "--frequency", "12")
    wanted = f"Diameter {answer['diameter_m']} m"
    title = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                           text=True).stdout.strip()
    active = lambda: subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                                    text=True).stdout.strip() == window
    deadline = time.monotonic() + SPOKEN_WITHIN
    while not active() and time.monotonic() < deadline:
        time.sleep(0.1)
    if not check("under a window manager, the window has the keyboard as it shows", active()):
        return
    # What Orca says of the window as it shows is not this test's: let it end.
    speech.step("the window shows", lambda: None, lambda h: True)
    speech.step("Ctrl+G", key("ctrl+g"), lambda h: words("Diameter in m text") in words(h))
    speech.step("Tab", key("Tab"), lambda h: words("Frequency in GHz") in words(h))
    speech.step("type 12, Tab", lambda: (typed("12", PACE_MS)(), key("Tab")()),
                lambda h: words("Gain in dBi") in words(h))
    speech.step("type 40 at a person's pace", typed("40", PACE_MS), lambda h: "0" in h)
    def both(h):
        return spoken_form(wanted) in spoken_form(h) and spoken_form(f"{title} frame") in spoken_form(h)

    heard = speech.step("Enter", key("Return"), both)
    check(f"under a window manager, Enter: Orca says {wanted!r}, and the window's name as it "
          "has the keyboard again", both(heard), heard)


def own_answer(*options):
    """The program's own answer on the command line, its numbers as printed."""
    return json.loads(
        subprocess.run(
            [program, *options, "--json"],
            check=True,
            capture_output=True,
            text=True,
            env={k: v for k, v in os.environ.items() if k != "DISPLAY"},
        ).stdout,
        parse_float=str,
    )

if __name__ == "__main__":
    sys.exit(main())
