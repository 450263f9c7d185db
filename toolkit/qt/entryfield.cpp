// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/entryfield.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

namespace toolkit
{

namespace
{
// The field as Qt's own line edit gives it (editable text, named and
// described as set on the field, its text, selection and caret), but for
// its attributes. The fields hold numbers typed in plain sight: there is
// no hidden text to keep from a screen reader.
class EntryFieldAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface
{
public:
    explicit EntryFieldAccessible(EntryField *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && !field()->text().isEmpty())
            return field()->text();
        const QString text = QAccessibleWidget::text(t);
        if (text.isEmpty() && t == QAccessible::Description)
            return field()->placeholderText();
        return text;
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            field()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = field()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text has no attributes but the field's own, the same from end
    // to end: one run, which a screen reader reads at once.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = length;
        return {};
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + int(field()->selectedText().size());
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }

    // An offset of -2 is the caret's.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundaryType,
                                                          startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundaryType, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundaryType, startOffset,
                                                      endOffset);
    }

    // The character's box on the screen, measured from the caret, the one
    // place in the text the field tells: a field scrolled along its text
    // moves both alike.
    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics(field()->font());
        const QString all = field()->text();
        const int caretX = field()->caretRect().center().x();
        const int x = caretX + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(field()->cursorPosition()));
        const QRect box(x, field()->textMargins().top(), metrics.horizontalAdvance(character),
                        metrics.height());
        return box.translated(field()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        field()->setText(field()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    EntryField *field() const { return static_cast<EntryField *>(widget()); }
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// Qt asks for a field's interface by its class before it makes its own.
QAccessibleInterface *entryFields(const QString &, QObject *object)
{
    if (auto *field = dynamic_cast<EntryField *>(object))
        return new EntryFieldAccessible(field);
    return nullptr;
}
} // namespace

EntryField::EntryField(QWidget *parent) : QLineEdit(parent)
{
    // Factories installed later are asked first: installed once the
    // application exists, after Qt's own.
    static const bool installed = (QAccessible::installFactory(entryFields), true);
    (void)installed;
}

} // namespace toolkit
