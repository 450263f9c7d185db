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
// year as 19xx, and only its day, month and year number are kept, the year
// being the one within fifty years of today. Read in the Gregorian calendar,
// 29 February of a year 00 is refused (1900 had none); such a text alone is
// read again in the Julian calendar, which has a leap day every fourth year.
// Not every text: Qt 6.8 (seen in 6.8.2 on Debian 13; 6.4 reads it right)
// reads a Julian date from 19 December on, whose Gregorian date falls in the
// next year, as the year after: "12/31/99" is Julian 31 December 2000 there,
// "12/19/26" 19 December 1927. Reading Julian for a leap day only stays right on
// both, so nothing here needs to go when 6.8 is mended.
QDate readShortDate(const QString &text)
{
    const QLocale locale;
    if (locale.dateFormat(QLocale::ShortFormat).contains(QLatin1String("yyyy")))
        return locale.toDate(text, QLocale::ShortFormat);
    QCalendar::YearMonthDay read =
        QCalendar().partsFromDate(locale.toDate(text, QLocale::ShortFormat));
    if (!read.isValid()) {
        const QCalendar julian(QCalendar::System::Julian);
        read = julian.partsFromDate(locale.toDate(text, QLocale::ShortFormat, julian));
        if (!read.isValid() || read.month != 2 || read.day != 29)
            return {};
    }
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
