// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testsupport.h"
#include "toolkit/qt/access.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QSet>
#include <QAction>
#include <QtTest>

#include <vector>

// What a screen reader learns about the window: every slider, button, page,
// strip and cursor mark is reached through the window's accessibility tree
// with a name and a description, the descriptions say truly what moves and
// what each button shows, and the sliders tell and take their values.

namespace
{
using Module1::Tovrin;
using testsupport::strips;
using toolkit::Control;
using toolkit::PictureBox;

QAccessibleInterface *accessible(const Control &control)
{
    return QAccessible::queryAccessibleInterface(toolkit::qtWidget(control));
}

QString nameOf(const Control &control)
{
    return accessible(control)->text(QAccessible::Name);
}

QString descriptionOf(const Control &control)
{
    return accessible(control)->text(QAccessible::Description);
}

std::vector<Control *> described(Tovrin &w)
{
    std::vector<Control *> controls{&w.picPIC,     &w.picPICK,    &w.picPICJ,   &w.scrSCROLL,
                                    &w.scrSCROLL2, &w.cmdInstr,   &w.cmdInfo,   &w.cmdNomogram,
                                    &w.lblCursor1, &w.lblCursor2, &w.lblCursor3};
    for (PictureBox *strip : strips(w))
        controls.push_back(strip);
    return controls;
}

Control *byName(Tovrin &w, const QString &name)
{
    for (Control *control : described(w))
        if (QString::fromStdString(control->Name()) == name)
            return control;
    return nullptr;
}

void collect(QAccessibleInterface *iface, QSet<QObject *> &reached)
{
    reached.insert(iface->object());
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface *child = iface->child(i))
            collect(child, reached);
}

// The strips' places in twips, to see what a slider moved.
QList<float> stripPlaces(Tovrin &w)
{
    QList<float> places;
    for (PictureBox *strip : strips(w))
        places << strip->Left();
    return places;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { testsupport::startProgram(); }

    void everyControlIsReachedAndNamed()
    {
        Tovrin &w = Module1::tovrin();
        QAccessibleInterface *window =
            QAccessible::queryAccessibleInterface(toolkit::qtWidget(w.form));
        QVERIFY(window);
        QVERIFY(window->text(QAccessible::Name).startsWith(QStringLiteral("Dravicon")));
        QSet<QObject *> reached;
        collect(window, reached);
        QSet<QString> names;
        for (Control *control : described(w)) {
            const QString id = QString::fromStdString(control->Name());
            QVERIFY2(reached.contains(toolkit::qtWidget(*control)), qPrintable(id));
            const QString name = nameOf(*control);
            QVERIFY2(!name.isEmpty() && name != id, qPrintable(id + QStringLiteral(": ") + name));
            QVERIFY2(!descriptionOf(*control).isEmpty(), qPrintable(id));
            QVERIFY2(!names.contains(name),
                     qPrintable(QStringLiteral("two controls named ") + name));
            names.insert(name);
        }
        // The bar between the nomograms has a caption of its own that it never shows.
        QCOMPARE(nameOf(w.lblBreak), QStringLiteral("Separator"));
    }

    // The picture pages give a screen reader what the pictures show, in the
    // order they show it, worded to be spoken: no hyphen between letters.
    void picturePagesSayTheirWords_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArrayList>("inOrder"); // as the picture shows them, top to bottom
        QTest::newRow("company") << "picPICJ"
                                 << QByteArrayList{"Tovrin",
                                                   "Dish antennas",
                                                   "Prime focus and offset dishes, 0.6 m to 16 m",
                                                   "Antenna range measurement and alignment",
                                                   "Works, Tovrin Antenna Works",
                                                   "27 Reflector Lane, Northbridge",
                                                   "Telephone, 555 0142",
                                                   "E mail, sales@tovrin.example",
                                                   "Web, www.tovrin.example",
                                                   "Makers of Dravicon"};
        QTest::newRow("instructions")
            << "picPICK"
            << QByteArrayList{"The upper nomogram relates the diameter and the frequency of a dish",
                              "Set two quantities against each other",
                              "read the matching gain and beamwidth.", "to the far field distance",
                              "read the matching far field distance."};
    }
    void picturePagesSayTheirWords()
    {
        QFETCH(QString, page);
        QFETCH(QByteArrayList, inOrder);
        Tovrin &w = Module1::tovrin();
        const QString description = descriptionOf(*byName(w, page));
        qsizetype from = 0;
        for (const QByteArray &utf8 : inOrder) {
            const QString words = QString::fromUtf8(utf8);
            const qsizetype at = description.indexOf(words, from);
            QVERIFY2(at >= 0, qPrintable(words + QStringLiteral(" / ") + description));
            from = at + words.size();
        }
        QVERIFY2(!description.contains(QRegularExpression(QStringLiteral("[A-Za-z]-[A-Za-z]"))),
                 qPrintable(description));
    }

    // Orca names a colon, a semicolon, a dash, a slash, a bracket or a
    // middle dot where a reader would pause or say a word ("Telephone colon
    // 555 dash 0142"), and spells out a superscript 2: no text the window
    // gives a screen reader, on any page and wherever the sliders stand,
    // holds one.
    void noMarkIsNamedAloud_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::newRow("at start") << 16380 << 16380;
        QTest::newRow("left ends") << 0 << 0;
        QTest::newRow("right ends") << 32767 << 32767;
    }
    void noMarkIsNamedAloud()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        Tovrin &w = Module1::tovrin();
        w.scrSCROLL.setValue(upper);
        w.scrSCROLL2.setValue(lower);
        QSet<QObject *> reached;
        collect(QAccessible::queryAccessibleInterface(toolkit::qtWidget(w.form)), reached);
        static const QRegularExpression named(QStringLiteral(
            "[:;/()\\x{00b7}\\x{00b2}\\x{2013}\\x{2014}]|(?<=[\\p{L}\\p{N}])-(?=[\\p{L}\\p{N}])"));
        QStringList said;
        for (QObject *object : reached) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
            for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description}) {
                const QString text = iface->text(t);
                QVERIFY2(!text.contains(named), qPrintable(text));
                said << text;
            }
        }
        // The pages' words were among them.
        QVERIFY(said.contains(descriptionOf(w.picPICJ)));
        QVERIFY(said.contains(descriptionOf(w.picPICK)));
        QVERIFY(said.contains(descriptionOf(w.scrSCROLL)));
    }

    // The Instructions page lists every command of the Nomogram page's menu
    // with the key the menu shows beside it, so that one who cannot see the
    // menu learns the keys.
    void instructionsListEveryKey()
    {
        Tovrin &w = Module1::tovrin();
        const QString description = descriptionOf(w.picPICK);
        const QList<QAction *> entries = toolkit::qtClientArea(w.picPIC)->actions();
        QCOMPARE(entries.size(), 8);
        for (const QAction *entry : entries) {
            QString name = entry->text().section(QLatin1Char('\t'), 0, 0);
            const QString key = entry->text().section(QLatin1Char('\t'), 1);
            QVERIFY2(!key.isEmpty(), qPrintable(entry->text()));
            while (name.endsWith(QLatin1Char('.')))
                name.chop(1);
            // The minus key is said as the word, not named as a hyphen.
            QString spokenKey = key;
            spokenKey.replace(QStringLiteral("+-"), QStringLiteral("+minus"));
            const QString said = name + QStringLiteral(", ") + spokenKey + QLatin1Char('.');
            QVERIFY2(description.contains(said),
                     qPrintable(said + QStringLiteral(" / ") + description));
        }
        QVERIFY(description.contains(QStringLiteral("Copy readings, Ctrl+C.")));
    }

    void descriptionsTellWhatMoves_data()
    {
        QTest::addColumn<QString>("strip");
        for (const char *name : {"picPICA", "picPICB", "picPICC", "picPICD", "picPICE", "picPICF",
                                 "picPICG", "picPICH"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void descriptionsTellWhatMoves()
    {
        QFETCH(QString, strip);
        Tovrin &w = Module1::tovrin();
        Control *box = byName(w, strip);
        QVERIFY(box);
        const float before = box->Left();
        w.scrSCROLL.setValue(20000);
        const bool byUpper = box->Left() != before;
        w.scrSCROLL.setValue(16380);
        w.scrSCROLL2.setValue(20000);
        const bool byLower = box->Left() != before;

        const QString description = descriptionOf(*box);
        QCOMPARE(description.contains(QStringLiteral("Moves with the upper slider.")), byUpper);
        QCOMPARE(description.contains(QStringLiteral("Moves with the lower slider.")), byLower);
        QCOMPARE(description.endsWith(QStringLiteral("Fixed.")), !byUpper && !byLower);

        // The slider that moves it names its quantity among the scales it slides.
        QString quantity = nameOf(*box).toLower();
        quantity.remove(QStringLiteral("upper ")).remove(QStringLiteral("lower "));
        quantity.remove(QStringLiteral(" scale"));
        for (const auto &[moved, slider] :
             {std::pair{byUpper, &w.scrSCROLL}, std::pair{byLower, &w.scrSCROLL2}}) {
            if (!moved)
                continue;
            const QString slides =
                descriptionOf(*slider).section(QStringLiteral(" against "), 0, 0);
            QVERIFY2(slides.contains(quantity),
                     qPrintable(slides + QStringLiteral(" / ") + quantity));
        }
    }

    void buttonsShowThePageTheyName_data()
    {
        QTest::addColumn<QString>("before"); // buttons clicked first
        QTest::addColumn<QString>("button"); // then pressed through its accessible action
        QTest::newRow("instructions") << ""
                                      << "cmdInstr";
        QTest::newRow("company info") << ""
                                      << "cmdInfo";
        QTest::newRow("company info from instructions") << "cmdInstr"
                                                        << "cmdInfo";
        QTest::newRow("nomogram from instructions") << "cmdInstr"
                                                    << "cmdNomogram";
        QTest::newRow("instructions from company info") << "cmdInfo"
                                                        << "cmdInstr";
        QTest::newRow("nomogram from company info") << "cmdInfo"
                                                    << "cmdNomogram";
    }
    void buttonsShowThePageTheyName()
    {
        QFETCH(QString, before);
        QFETCH(QString, button);
        Tovrin &w = Module1::tovrin();
        if (!before.isEmpty())
            QTest::mouseClick(toolkit::qtWidget(*byName(w, before)), Qt::LeftButton);
        Control *pressed = byName(w, button);
        QAccessibleInterface *iface = accessible(*pressed);
        QCOMPARE(iface->role(), QAccessible::Button);
        // What is read out is what is written on it.
        auto *push = qobject_cast<QPushButton *>(toolkit::qtWidget(*pressed));
        QVERIFY(push);
        QCOMPARE(iface->text(QAccessible::Name), push->text().remove(QLatin1Char('&')));
        QVERIFY(!iface->state().invisible);

        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press is animated, as a click seen on screen; the button that was
        // pressed goes once its page is shown.
        QTRY_VERIFY(!pressed->Visible());

        QStringList shown;
        for (Control *page : {static_cast<Control *>(&w.picPIC), static_cast<Control *>(&w.picPICK),
                              static_cast<Control *>(&w.picPICJ)})
            if (page->Visible())
                shown << nameOf(*page);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(descriptionOf(*pressed).contains(shown.first(), Qt::CaseInsensitive),
                 qPrintable(descriptionOf(*pressed) + QStringLiteral(" / ") + shown.first()));
        QVERIFY(iface->state().invisible);
    }

    void slidersDescribeTheirReadings_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("atStartUp");
        QTest::addColumn<QString>("twoStepsLeft");
        QTest::newRow("upper") << true
                               << "3 dB beamwidth 6.64 deg, 10 dB beamwidth 12.4 deg, gain at "
                                  "100 % 30.7 dBi. Slides the frequency"
                               << "3 dB beamwidth 6.60 deg, 10 dB beamwidth 12.3 deg, gain at "
                                  "100 % 30.7 dBi. Slides the frequency";
        QTest::newRow("lower") << false << "Far field range 103 m. Slides the lower diameter"
                               << "Far field range 102 m. Slides the lower diameter";
    }
    // The readings stand in front of what the slider does from start-up on,
    // and follow the slider's keys. That a screen reader is told of each new
    // description is seen over the real bridge (e2e_accessibility.sh): the
    // offscreen platform has none.
    void slidersDescribeTheirReadings()
    {
        QFETCH(bool, upper);
        QFETCH(QString, atStartUp);
        QFETCH(QString, twoStepsLeft);
        Tovrin &w = Module1::tovrin();
        toolkit::HScrollBar &slider = upper ? w.scrSCROLL : w.scrSCROLL2;
        QVERIFY2(descriptionOf(slider).startsWith(atStartUp), qPrintable(descriptionOf(slider)));

        QTest::keyClick(toolkit::qtScrollBar(slider), Qt::Key_Left);
        QTest::keyClick(toolkit::qtScrollBar(slider), Qt::Key_Left);
        QCOMPARE(slider.Value(), 16360);
        QVERIFY2(descriptionOf(slider).startsWith(twoStepsLeft), qPrintable(descriptionOf(slider)));
    }

    void slidersTellAndTakeTheirValue_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<int>("value");
        for (bool upper : {true, false}) {
            const char *which = upper ? "upper" : "lower";
            for (int value : {0, 1, 12345, 16380, 32767})
                QTest::addRow("%s %d", which, value) << upper << value;
        }
    }
    void slidersTellAndTakeTheirValue()
    {
        QFETCH(bool, upper);
        QFETCH(int, value);
        Tovrin &w = Module1::tovrin();
        toolkit::HScrollBar *slider = upper ? &w.scrSCROLL : &w.scrSCROLL2;
        QAccessibleInterface *iface = accessible(*slider);
        QCOMPARE(iface->role(), QAccessible::ScrollBar);
        QAccessibleValueInterface *values = iface->valueInterface();
        QVERIFY(values);
        QCOMPARE(values->minimumValue().toInt(), 0);
        QCOMPARE(values->maximumValue().toInt(), 32767);
        QCOMPARE(values->currentValue().toInt(), 16380); // as start-up left it

        // Told: the value the program set.
        slider->setValue(value);
        QCOMPARE(values->currentValue().toInt(), value);
        const QList<float> setByProgram = stripPlaces(w);

        // Taken: a value set through the interface moves the strips as the
        // program's own write does.
        slider->setValue(value == 0 ? 32767 : 0);
        values->setCurrentValue(value);
        QCOMPARE(slider->Value(), value);
        QCOMPARE(stripPlaces(w), setByProgram);
    }
};

DRAVICON_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
