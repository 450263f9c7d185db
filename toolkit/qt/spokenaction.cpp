// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/spokenaction.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QWindow>

namespace toolkit
{

namespace
{
// The entry as Qt's own menu entry gives it (a menu item of the menu that
// holds it, focused while it is the menu's active action, pressed to
// trigger), named by the action's spoken words.
class SpokenEntry : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    SpokenEntry(SpokenAction *action, QMenu *menu) : m_action(action), m_menu(menu) {}

    bool isValid() const override { return m_action && m_menu; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_menu);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_action)
            return {};
        if (t == QAccessible::Name)
            return m_action->spoken();
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        return m_menu->actionGeometry(m_action).translated(m_menu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.invisible = !m_menu->isVisible() || !m_action->isVisible();
        s.focused = m_menu->activeAction() == m_action;
        s.hotTracked = m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        s.disabled = !m_action->isEnabled();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (m_action && m_action->isEnabled() && name == pressAction())
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<SpokenAction> m_action;
    QPointer<QMenu> m_menu;
};

// Qt's menu asks for an entry's interface by its action before it makes its
// own; one is given for a SpokenAction in a menu.
QAccessibleInterface *spokenEntries(const QString &, QObject *object)
{
    auto *action = dynamic_cast<SpokenAction *>(object);
    if (!action)
        return nullptr;
    for (QObject *holder : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(holder))
            return new SpokenEntry(action, menu);
    return nullptr;
}
} // namespace

SpokenAction::SpokenAction(const QString &shown, const QString &spoken, QObject *parent)
    : QAction(shown, parent), m_spoken(spoken)
{
    static const bool installed = (QAccessible::installFactory(spokenEntries), true);
    (void)installed;
}

} // namespace toolkit
