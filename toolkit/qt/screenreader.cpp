// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/announcing.h"
#include "toolkit/screenreader.h"

#include "toolkit/control.h"
#include "toolkit/form.h"
#include "toolkit/qt/widget.h"
#include "toolkit/qt/sunkenframe.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>

namespace toolkit
{

namespace
{
// The one line a window says; its text is the notification's name.
class NoticeLabel : public QLabel
{
public:
    explicit NoticeLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
};

class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(NoticeLabel *label)
        : QAccessibleWidget(label, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const NoticeLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *rolesForScreenReaders(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (auto *label = dynamic_cast<NoticeLabel *>(widget))
        return new NoticeAccessible(label);
    if (dynamic_cast<SunkenFrame *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    // The program's window is a plain widget, which Qt calls a client area.
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

const auto NoticeBarName = QStringLiteral("screenReaderNotices");

// The window's notification, made the first time it is needed: in a status
// bar that stays hidden, outside every layout, so the window neither shows
// it nor makes room for it.
NoticeLabel *noticeOf(QWidget *window)
{
    auto *bar = window->findChild<QStatusBar *>(NoticeBarName, Qt::FindDirectChildrenOnly);
    if (!bar) {
        bar = new QStatusBar(window);
        bar->setObjectName(NoticeBarName);
        bar->setSizeGripEnabled(false);
        bar->hide();
        bar->addWidget(new NoticeLabel(bar));
    }
    // NoticeLabel has no meta-object of its own: found as the QLabel it is,
    // the bar's one label.
    return static_cast<NoticeLabel *>(
        bar->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly));
}
} // namespace

void useScreenReaderRoles()
{
    // Factories installed later are asked first: installed once the
    // application exists, after Qt's own.
    static const bool installed = (QAccessible::installFactory(rolesForScreenReaders), true);
    (void)installed;
}

bool screenReaderListens()
{
    return QAccessible::isActive();
}

// Orca names a colon, a semicolon, a hyphen between letters or digits
// ("far dash field"), a middle dot and a superscript 2 instead of pausing
// or reading them: these become the pause or the word they stand for. The
// minus key after a modifier ("Ctrl+-") is "minus", not "dash".
QString speakable(const std::string &text)
{
    QString spoken = QString::fromStdString(text);
    spoken.replace(QStringLiteral(": "), QStringLiteral(", "));
    spoken.replace(QStringLiteral("; "), QStringLiteral(", "));
    spoken.replace(QChar(0x00b7), QStringLiteral(" times "));
    spoken.replace(QChar(0x00b2), QStringLiteral(" squared"));
    static const QRegularExpression hyphen(
        QStringLiteral("(?<=[\\p{L}\\p{N}])-(?=[\\p{L}\\p{N}])"));
    spoken.replace(hyphen, QStringLiteral(" "));
    static const QRegularExpression minusKey(QStringLiteral("(?<=\\+)-(?![\\p{L}\\p{N}])"));
    spoken.replace(minusKey, QStringLiteral("minus"));
    return spoken;
}

void announce(const QWidget *within, const std::string &text)
{
    if (!within || text.empty() || !screenReaderListens())
        return;
    NoticeLabel *notice = noticeOf(within->window());
    // Its text first, then the news that it shows: Orca reads the
    // notification when it hears that, and one given its text as it was
    // made was not spoken.
    notice->setText(speakable(text));
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void announce(const Control &within, const std::string &text)
{
    announce(asWidget(within.widget()), text);
}

void announce(const Form &within, const std::string &text)
{
    announce(asWidget(within.widget()), text);
}

} // namespace toolkit
