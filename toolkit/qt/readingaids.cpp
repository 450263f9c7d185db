// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/readingaids.h"

#include "toolkit/qt/announcing.h"
#include "toolkit/events.h"
#include "toolkit/picturebox.h"
#include "toolkit/qt/widget.h"
#include "toolkit/qt/spokenaction.h"
#include "toolkit/qt/windowevents.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QToolTip>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <vector>

namespace toolkit
{

namespace
{
class PointerText : public QObject
{
public:
    PointerText(PictureBox &box, std::function<std::string(double)> text)
        : QObject(asWidget(box.widget())), m_box(box), m_widget(asWidget(box.widget())),
          m_text(std::move(text))
    {
    }

protected:
    // The window's controls go before their widgets do, and a widget still
    // sees events (hiding, leaving) while it goes: the box is asked for its
    // place only on a pointer move, which cannot come then.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_widget)
            return false;
        QWidget *widget = m_widget;
        if (event->type() == QEvent::Leave) {
            QToolTip::hideText();
        } else if (event->type() == QEvent::MouseMove) {
            const QPointF at = static_cast<QMouseEvent *>(event)->position();
            // The place in the panel, less where the strip stands in it.
            const double x =
                screenToTwips(widget->x() + at.x(), m_box.zoom()) - double(m_box.Left());
            std::string text;
            runHandler([&] { text = m_text(x); });
            if (text.empty()) {
                QToolTip::hideText();
            } else {
                // A one-pixel rect: the tip moves with every move.
                const QPoint local = at.toPoint();
                QToolTip::showText(widget->mapToGlobal(local) + QPoint(12, 16),
                                   QString::fromStdString(text), widget, QRect(local, QSize(1, 1)));
            }
        }
        return false;
    }

private:
    PictureBox &m_box;
    QWidget *m_widget;
    std::function<std::string(double)> m_text;
};

QList<QKeySequence> standardKeys(StandardKey key)
{
    switch (key) {
    case StandardKey::Copy:
        return QKeySequence::keyBindings(QKeySequence::Copy);
    case StandardKey::Save:
        return QKeySequence::keyBindings(QKeySequence::Save);
    case StandardKey::Print:
        return QKeySequence::keyBindings(QKeySequence::Print);
    case StandardKey::ZoomIn:
        return QKeySequence::keyBindings(QKeySequence::ZoomIn);
    case StandardKey::ZoomOut:
        return QKeySequence::keyBindings(QKeySequence::ZoomOut);
    case StandardKey::None:
        break;
    }
    return {};
}

QList<QKeySequence> keysOf(const PageCommand &command)
{
    QList<QKeySequence> keys = standardKeys(command.standardKey);
    if (!command.key.empty())
        keys.append(QKeySequence::fromString(QString::fromStdString(command.key),
                                             QKeySequence::PortableText));
    return keys;
}

// The key a menu shows beside the command: the first it takes, as the
// desktop writes it.
QString shownKey(const PageCommand &command)
{
    const QList<QKeySequence> keys = keysOf(command);
    return keys.isEmpty() ? QString() : keys.first().toString(QKeySequence::NativeText);
}

// The command's text with its key after a tab, which the menu draws as it
// draws an action's own shortcut. The key is then also in the entry's
// accessible name: Qt 6.4 hands a screen reader a menu entry's shortcut in
// a form Orca does not speak.
QString menuText(const std::string &text, const PageCommand &command)
{
    const QString key = shownKey(command);
    return key.isEmpty() ? QString::fromStdString(text)
                         : QString::fromStdString(text) + QLatin1Char('\t') + key;
}

// "Set from two quantities...": the dots say that a dialog follows, on
// screen only; a speech engine would read them out.
std::string withoutDots(std::string text)
{
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// The page's actions, each with what makes it available and its wheel turn.
struct PageAction {
    QAction *action;
    std::function<bool()> available;
    int wheel;
};

// Ctrl and the wheel run the page's wheel commands wherever the pointer is in
// the page's window, the sliders included, while the page is on view, like
// the page's keys: the window's own watcher hands the turn here before the
// widget under the pointer sees it, which would otherwise take it for itself
// (a slider pages).
class PageActions : public QObject
{
public:
    explicit PageActions(QWidget *page) : QObject(page), m_page(page)
    {
        if (WindowEvents *events = WindowEvents::of(page))
            events->onCtrlWheel(this, [this](int angle) { return turn(angle); });
    }

    void add(const PageAction &action) { m_actions.push_back(action); }

    void refresh()
    {
        for (const PageAction &a : m_actions)
            a.action->setEnabled(!a.available || a.available());
    }

    // A command of one page may change what those of another can do (the
    // zoom is the window's): all the window's are asked again after each.
    static void refreshWindow(const QWidget *page)
    {
        for (QObject *object : page->window()->findChildren<QObject *>())
            if (auto *actions = dynamic_cast<PageActions *>(object))
                actions->refresh();
    }

private:
    bool turn(int angle)
    {
        if (!m_page->isVisible())
            return false;
        // One notch is 120 units; a touchpad's smaller turns add up.
        m_turned += angle;
        while (std::abs(m_turned) >= 120) {
            const int direction = m_turned > 0 ? 1 : -1;
            m_turned -= direction * 120;
            for (const PageAction &a : m_actions) {
                if (a.wheel == direction && a.action->isEnabled())
                    a.action->trigger();
            }
        }
        return true;
    }

    QWidget *m_page;
    std::vector<PageAction> m_actions;
    int m_turned = 0;
};

// The page's context menu lists the page's own actions; it is made when
// first opened.
class PageMenu : public QObject
{
public:
    PageMenu(QWidget *page, PageActions *actions) : QObject(page), m_page(page), m_actions(actions)
    {
    }

    void popup(const QPoint &global)
    {
        if (!m_menu) {
            m_menu = new QMenu(m_page);
            m_menu->addActions(m_page->actions());
        }
        m_actions->refresh();
        m_menu->popup(global);
    }

    // From the keyboard: by the widget that has the focus, if on the page.
    void popupFromKeyboard()
    {
        QWidget *focus = QApplication::focusWidget();
        QWidget *at = focus && m_page->isAncestorOf(focus) ? focus : m_page;
        popup(at->mapToGlobal(at->rect().center()));
        // From the keys, the menu starts on its first entry, as a menu bar's
        // does: a screen reader says it, and the arrows go on from there.
        for (QAction *action : m_menu->actions()) {
            if (action->isEnabled()) {
                m_menu->setActiveAction(action);
                break;
            }
        }
    }

private:
    QWidget *m_page;
    PageActions *m_actions;
    QMenu *m_menu = nullptr;
};
} // namespace

void showTextUnderPointer(PictureBox &box, std::function<std::string(double x)> text)
{
    QWidget *widget = asWidget(box.widget());
    widget->setMouseTracking(true);
    widget->installEventFilter(new PointerText(box, std::move(text)));
}

// The keys work in the whole window while the page is on view: the shortcut
// of an action on a hidden widget does not fire.
void addPageCommands(PictureBox &page, const std::vector<PageCommand> &commands)
{
    QWidget *widget = asWidget(page.clientArea());
    auto *actions = new PageActions(widget);
    for (const PageCommand &command : commands) {
        auto *action = new SpokenAction(
            menuText(command.text, command),
            speakable(menuText(withoutDots(command.text), command).toStdString()), widget);
        action->setShortcuts(keysOf(command));
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, widget, [run = command.run, widget] {
            runHandler(run);
            PageActions::refreshWindow(widget);
        });
        widget->addAction(action);
        actions->add({action, command.available, command.wheel});
    }
    actions->refresh();
    auto *menu = new PageMenu(widget, actions);
    // The sliders' own scrolling menu would stand in the page's way.
    for (QScrollBar *bar : widget->findChildren<QScrollBar *>())
        bar->setContextMenuPolicy(Qt::NoContextMenu);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [menu, widget](const QPoint &at) { menu->popup(widget->mapToGlobal(at)); });
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto *shortcut = new QShortcut(key, widget);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, menu,
                         [menu] { menu->popupFromKeyboard(); });
    }
}

std::string commandKeys(const std::vector<PageCommand> &commands)
{
    std::string text;
    for (const PageCommand &command : commands) {
        const QString key = shownKey(command);
        if (key.isEmpty())
            continue;
        text +=
            (text.empty() ? "" : " ") + withoutDots(command.text) + ", " + key.toStdString() + ".";
    }
    return text;
}

void copyToClipboard(const std::string &text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace toolkit
