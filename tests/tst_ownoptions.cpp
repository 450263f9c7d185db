// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ownoptions.h"

#include <QString>
#include <QStringList>
#include <QtTest>

// The program's own options as the shell reads them, against a table with one
// option that takes no value and one that does, written as the program's own
// are: a letter or a word, with one dash or two, a value as the next argument
// or after '='; a next argument written as an option is none's value, one
// written as a number is; "--" ends the options; no option twice. The
// e2e_cli script runs the real table.

namespace
{
const std::vector<shell::OwnOption> Table = {
    {{"v", "version"}, {}},
    {{"d", "diameter"}, "LENGTH"},
};

// The arguments, written with blanks between them, and what is read: one
// "place=value" a given option, or the refusal.
struct Row {
    const char *arguments;
    const char *read;
};
const Row Rows[] = {
    {"", ""},
    {"--version", "0="},
    {"-version", "0="},
    {"-v", "0="},
    {"--diameter 90cm", "1=90cm"},
    {"--diameter=90cm", "1=90cm"},
    {"-d=1.2m", "1=1.2m"},
    {"--diameter a=b", "1=a=b"},
    {"-d 2m -v", "1=2m 0="},
    {"-d -2m -v", "1=-2m 0="},
    {"-d +2m", "1=+2m"},
    {"-d .5", "1=.5"},
    {"-d -.5", "1=-.5"},
    {"-d=-v", "1=-v"},
    {"-d -v", "missing value after '-d'"},
    {"--diameter --version", "missing value after '--diameter'"},
    {"-d --", "missing value after '-d'"},
    {"-d 2m -v --diameter=3m", "'--diameter' is given twice"},
    {"-v --version", "'--version' is given twice"},
    {"-d 2m --", "1=2m"},
    {"-d 2m -- -v", "unexpected argument '-v'"},
    {"-- --", "unexpected argument '--'"},
    {"--diameter", "missing value after '--diameter'"},
    {"-d=", "missing value after '-d'"},
    {"--version=2", "unexpected value after '--version'"},
    {"-v --verbose", "unknown option '--verbose'"},
    {"---version", "unknown option '---version'"},
    {"-d 2m 3m", "unexpected argument '3m'"},
    {"-", "unexpected argument '-'"},
};

// What is read from the arguments.
QString readBack(const QString &arguments)
{
    std::vector<std::string> given;
    for (const QString &argument : arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        given.push_back(argument.toStdString());
    const shell::GivenOptions read = shell::readOwnOptions(given, Table);
    if (!read.refusal.empty())
        return QString::fromStdString(read.refusal);
    QStringList options;
    for (const shell::GivenOption &option : read.given)
        options
            << QStringLiteral("%1=%2").arg(option.option).arg(QString::fromStdString(option.value));
    return options.join(QLatin1Char(' '));
}
} // namespace

class OwnOptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("read");
        for (const Row &row : Rows)
            QTest::addRow("%s", row.arguments)
                << QString::fromUtf8(row.arguments) << QString::fromUtf8(row.read);
    }
    void read()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, read);
        QCOMPARE(readBack(arguments), read);
    }
};

QTEST_APPLESS_MAIN(OwnOptionsTest)
#include "tst_ownoptions.moc"
