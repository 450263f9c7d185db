# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reading the program's accessible tree over AT-SPI: shared by the
end-to-end tests that listen as a screen reader does."""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application(pid):
    """The program's application object on the desktop, or None while it has
    not joined the bus."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(i)
        if child is not None and child.get_process_id() == pid:
            return child
    return None


def find(node, holds):
    """The first object under node for which holds is true."""
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if holds(child):
            return child
        found = find(child, holds)
        if found is not None:
            return found
    return None


def fresh(accessible):
    """The object, with what libatspi remembers of it dropped, so that what is
    read next comes from the program and not from earlier events."""
    accessible.clear_cache()
    return accessible
