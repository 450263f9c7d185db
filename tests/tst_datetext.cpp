// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/shellcheck.h"
#include "support/testsupport.h"

#include "nomogram/module1.h"
#include "toolkit/datetext.h"
#include "toolkit/qt/access.h"

#include <QLabel>
#include <QtTest>

// The date label: the start-up date written out as "d mmm yyyy" in the
// system's language, read back from the system's short date form first, so
// a short form with a two-digit year must still give the right century.

class DateTextTest : public QObject
{
    Q_OBJECT
private slots:
    void label_data()
    {
        QTest::addColumn<QString>("locale"); // the system's language and region
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("shown"); // the date label's text
        const QDate march5(2024, 3, 5), march20(2024, 3, 20), endOf1999(1999, 12, 31),
            newYear2031(2031, 1, 1);
        for (const char *name : {"C", "en_US", "en_GB"}) {
            QTest::addRow("%s 5 Mar 2024", name) << name << march5 << "5 Mar 2024";
            QTest::addRow("%s 20 Mar 2024", name) << name << march20 << "20 Mar 2024";
            QTest::addRow("%s 31 Dec 1999", name) << name << endOf1999 << "31 Dec 1999";
            QTest::addRow("%s 1 Jan 2031", name) << name << newYear2031 << "1 Jan 2031";
        }
        QTest::newRow("de_DE 5 Mar 2024") << "de_DE" << march5 << "5 März 2024";
        QTest::newRow("de_DE 31 Dec 1999") << "de_DE" << endOf1999 << "31 Dez. 1999";
        QTest::newRow("de_DE 1 Jan 2031") << "de_DE" << newYear2031 << "1 Jan. 2031";
        QTest::newRow("fr_FR 20 Mar 2024") << "fr_FR" << march20 << "20 mars 2024";
        QTest::newRow("fr_FR 31 Dec 1999") << "fr_FR" << endOf1999 << "31 déc. 1999";
        QTest::newRow("fr_FR 1 Jan 2031") << "fr_FR" << newYear2031 << "1 janv. 2031";
        // Two-digit years at the edges of the century window around today.
        QTest::newRow("en_US 1 Jan 2050") << "en_US" << QDate(2050, 1, 1) << "1 Jan 2050";
        QTest::newRow("en_US 31 Dec 2049") << "en_US" << QDate(2049, 12, 31) << "31 Dec 2049";
        QTest::newRow("de_DE 1 Jan 1950") << "de_DE" << QDate(1950, 1, 1) << "1 Jan. 1950";
        // A leap day whose two-digit year, read as 19xx, would have none.
        QTest::newRow("en_US 29 Feb 2000") << "en_US" << QDate(2000, 2, 29) << "29 Feb 2000";
        QTest::newRow("de_DE 29 Feb 2000") << "de_DE" << QDate(2000, 2, 29) << "29 Feb. 2000";
        QTest::newRow("en_US 29 Feb 2024") << "en_US" << QDate(2024, 2, 29) << "29 Feb 2024";
        // The last thirteen days of a year, whose Julian dates are the next
        // year's Gregorian ones.
        QTest::newRow("en_US 19 Dec 2026") << "en_US" << QDate(2026, 12, 19) << "19 Dec 2026";
        QTest::newRow("de_DE 31 Dec 2024") << "de_DE" << QDate(2024, 12, 31) << "31 Dez. 2024";
        QTest::newRow("en_US 9 Sep 2009") << "en_US" << QDate(2009, 9, 9) << "9 Sep 2009";
    }
    void label()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, today);
        QFETCH(QString, shown);
        shellcheck::Today fixed(today.year(), today.month(), today.day(), QLocale(locale));
        testsupport::MessageBoxes boxes;
        Module1::Tovrin &w = testsupport::startProgram();
        auto *label = qobject_cast<QLabel *>(toolkit::qtWidget(w.lblDate));
        QVERIFY(label);
        QCOMPARE(label->text(), shown);
        QCOMPARE(QString::fromStdString(Module1::DATESTR), shown);
        QCOMPARE(boxes.texts, QStringList());
        // Sized to its text, so none of it is cut off.
        QVERIFY(label->isVisible());
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(shown));
        QVERIFY(label->height() >= label->fontMetrics().height());
    }

    void keepsTheStartUpDate()
    {
        shellcheck::Today fixed(2024, 3, 20, QLocale::c());
        Module1::Tovrin &w = testsupport::startProgram();
        const QImage before = testsupport::grab(w.lblDate);
        toolkit::setTodayForTesting(2024, 3, 21);
        QCoreApplication::processEvents();
        toolkit::qtWidget(w.form)->repaint();
        QCOMPARE(w.lblDate.Caption(), std::string("20 Mar 2024"));
        QCOMPARE(testsupport::grab(w.lblDate), before);
    }
};

DRAVICON_TEST_MAIN(DateTextTest)
#include "tst_datetext.moc"
