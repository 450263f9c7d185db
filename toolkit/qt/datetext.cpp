// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/datetext.h"

#include "toolkit/faults.h"
#include "toolkit/runtimeerror.h"

#include <QCalendar>
#include <QDate>
#include <QLocale>

namespace toolkit
{

namespace
{
QDate s_fixedToday;

QDate today()
{
    return s_fixedToday.isValid() ? s_fixedToday : QDate::currentDate();
}

// A text in the system's short form read back as a date. Qt reads a two-digit
// year as 19xx and checks the day against that year, which would refuse 29
// February 2000 (1900 had none); such a text is read in the Julian calendar,
// which has a leap day every fourth year, and only its day, month and year
// number are kept, the year being the one within fifty years of today.
QDate readShortDate(const QString &text)
{
    const QLocale locale;
    if (locale.dateFormat(QLocale::ShortFormat).contains(QLatin1String("yyyy")))
        return locale.toDate(text, QLocale::ShortFormat);
    const QCalendar julian(QCalendar::System::Julian);
    const QCalendar::YearMonthDay read =
        julian.partsFromDate(locale.toDate(text, QLocale::ShortFormat, julian));
    if (!read.isValid())
        return {};
    const int now = today().year();
    int year = read.year;
    while (year <= now - 50)
        year += 100;
    while (year > now + 50)
        year -= 100;
    return QDate(year, read.month, read.day);
}

QString formatToken(const QDate &date, QChar letter, int count)
{
    const QLocale locale;
    switch (letter.toLower().toLatin1()) {
    case 'd':
        return count == 1 ? QString::number(date.day())
                          : QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
    case 'm':
        if (count >= 4)
            return locale.monthName(date.month(), QLocale::LongFormat);
        if (count == 3)
            return locale.monthName(date.month(), QLocale::ShortFormat);
        return count == 1 ? QString::number(date.month())
                          : QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
    case 'y':
        return count >= 3 ? QString::number(date.year())
                          : QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
    default:
        return QString(count, letter);
    }
}
} // namespace

std::string DateText()
{
    faults::perform("Date");
    return QLocale().toString(today(), QLocale::ShortFormat).toStdString();
}

std::string Format(const std::string &dateText, const std::string &picture)
{
    faults::perform("Format");
    // An empty text is no date to format but no error either: when reading
    // today's date failed, that failure has been reported and the empty text
    // goes on as it is.
    if (dateText.empty())
        return {};
    const QDate date = readShortDate(QString::fromStdString(dateText));
    if (!date.isValid())
        raise(ErrorNumber::DateNotRecognised);
    const QString pattern = QString::fromStdString(picture);
    QString text;
    for (int i = 0; i < pattern.size();) {
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run] == pattern[i])
            ++run;
        text += formatToken(date, pattern[i], run);
        i += run;
    }
    return text.toStdString();
}

void setTodayForTesting(int year, int month, int day)
{
    s_fixedToday = year ? QDate(year, month, day) : QDate();
}

} // namespace toolkit
