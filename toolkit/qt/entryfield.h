// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A field of the Set dialog, which a screen reader reads whole. Qt 6.4
// gives a line edit's text to a screen reader as runs of attributes that
// are each empty, one at every character; Orca 43 joins those into a run
// of the first character alone, and so reads a field that holds "30", its
// text selected, as "3 selected". A field is given to a screen reader by
// an interface of its own, whose text is one run from its start to its
// end, and which is otherwise what Qt's own line edit is.

#include <QLineEdit>

namespace toolkit
{

class EntryField : public QLineEdit
{
public:
    explicit EntryField(QWidget *parent);

    // Where the caret stands, in the field.
    QRect caretRect() const { return cursorRect(); }
};

} // namespace toolkit
