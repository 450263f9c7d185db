/*
 * Gives the current day as text in the default locale's short form, and rewrites such a text by a
 * picture. Both directions use the default QLocale, so a text has to be read under the same date
 * form it was written in. Rewriting parses the text, settles the century if the form has a short
 * year, then expands the picture run by run. The day taken as today is shared by both and can be
 * fixed by a test.
 */
#include "toolkit/datetext.h"

#include "toolkit/faults.h"
#include "toolkit/runtimeerror.h"

#include <QDate>
#include <QLocale>

namespace toolkit
{

namespace
{
// While this is invalid, as it is at the start, the clock decides.
QDate s_fixedToday;

QDate today()
{
    return s_fixedToday.isValid() ? s_fixedToday : QDate::currentDate();
}

// Short forms with a two-digit year read back as 19xx; the date meant is the
// one within fifty years of today.
QDate nearToday(QDate date)
{
    // With today in 2026 the result lies in 1977 to 2076: 1926 becomes 2026, 1976 becomes 2076 and
    // 1977 stays.
    const int year = today().year();
    while (date.year() <= year - 50)
        date = date.addYears(100);
    while (date.year() > year + 50)
        date = date.addYears(-100);
    return date;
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
        // Any other character is copied as often as it occurred, which keeps spaces and
        // separators.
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
    QDate date = QLocale().toDate(QString::fromStdString(dateText), QLocale::ShortFormat);
    if (!date.isValid())
        raise(ErrorNumber::DateNotRecognised);
    // A form with a four-digit year states the century itself, so that date must not be moved.
    if (!QLocale().dateFormat(QLocale::ShortFormat).contains(QLatin1String("yyyy")))
        date = nearToday(date);
    const QString pattern = QString::fromStdString(picture);
    QString text;
    for (int i = 0; i < pattern.size();) {
        // "d mmm yyyy" splits into runs of 1, 1, 3, 1 and 4 characters.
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
