// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/zoomcommands.h"
#include "support/lettering.h"
#include "support/pagecommands.h"
#include "support/proof.h"
#include "support/shellcheck.h"
#include "support/testsupport.h"
#include "toolkit/msgbox.h"
#include "toolkit/qt/access.h"
#include "toolkit/qt/retainedview.h"
#include "toolkit/twips.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <map>

// The window zoomed: the strips rasterised afresh as a screen of that ratio
// shows them, every control and its lettering grown alike, the keys and the
// wheel, and the way back to the window as it was.

namespace
{
using Module1::Tovrin;
using testsupport::strips;

const char *const StripsFolder = "DRAVICON_ZOOM_STRIPS";

QAction *pageAction(const QString &text)
{
    for (QAction *action : toolkit::qtClientArea(Module1::tovrin().picPIC)->actions()) {
        // The menu's text, less the key after the tab.
        if (action->text().section(QLatin1Char('\t'), 0, 0) == text)
            return action;
    }
    return nullptr;
}

// The window's keys answer only in the active window, which on Wayland it
// becomes when the compositor gives it the keyboard, a moment after it shows.
void press(const QKeySequence &key)
{
    QTRY_COMPARE(QApplication::activeWindow(), toolkit::qtWidget(Module1::tovrin().form));
    QWidget *focus = toolkit::qtScrollBar(Module1::tovrin().scrSCROLL);
    focus->setFocus();
    QTest::keySequence(focus, key);
}

// A turn of the wheel with the pointer over the middle of widget, handed to
// its window as the window system hands it, for Qt to find the widget under
// the pointer; angle as Qt counts it, 120 a notch away from the user.
void turnWheel(QWidget *widget, int angle, Qt::KeyboardModifiers modifiers)
{
    QWidget *window = widget->window();
    const QPointF at = widget->mapTo(window, QPointF(widget->rect().center()));
    QWheelEvent turn(at, window->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                     modifiers, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(window->windowHandle(), &turn);
}

// The date's letters (ink, relief and all) in a grab of the window, and the
// panel's inside they stand in, from its top-left corner.
struct DateShown {
    QRect ink;
    QSize panel;
};
DateShown dateShown()
{
    Tovrin &w = Module1::tovrin();
    QWidget *form = toolkit::qtWidget(w.form);
    const QImage shot = testsupport::grabWindow();
    const QWidget *panel = toolkit::qtClientArea(w.picPIC);
    const QPoint origin = panel->mapTo(form, QPoint(0, 0));
    const QWidget *label = toolkit::qtWidget(w.lblDate);
    const QRect rows(label->mapTo(form, QPoint(0, 0)), label->size());
    const QRgb green = testsupport::rgbOf(Module1::PanelGreen).rgb();
    DateShown shown{QRect(), panel->size()};
    for (int y = rows.top(); y <= rows.bottom(); ++y)
        for (int x = origin.x(); x < origin.x() + panel->width(); ++x)
            if (shot.pixel(x, y) != green)
                shown.ink |= QRect(x - origin.x(), y - origin.y(), 1, 1);
    return shown;
}

// What opens over the window, as the user sees it: the text of the tooltip
// over the diameter strip at 1 m, of a message box, of the Set dialog's first
// field's label, and the Set dialog's room for a field's message (its width)
// and for the preview (its height). Each is closed again.
enum class Popup { Tooltip, MessageBox, SetDialog, ContextMenu };
struct Opened {
    QImage text;
    QSize room; // none (0 x 0) but in the Set dialog
};
Opened popupText(Popup popup)
{
    Tovrin &w = Module1::tovrin();
    Opened shown;
    switch (popup) {
    case Popup::Tooltip: {
        QWidget *strip = toolkit::qtWidget(w.picPICA);
        const QPointF at((4600 + w.picPICA.Left()) / 15.0 * w.form.zoom() - strip->x(),
                         strip->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible())
                shown = {top->grab().toImage(), QSize(0, 0)};
        QToolTip::hideText();
        break;
    }
    case Popup::ContextMenu: {
        QWidget *strip = toolkit::qtWidget(w.picPICA);
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                                strip->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(strip, &click);
        // Its first entry's name, in the entry's left half: the space
        // between entries, and before the key, is the style's own.
        if (auto *menu = toolkit::qtClientArea(w.picPIC)->findChild<QMenu *>()) {
            QRect name = menu->actionGeometry(menu->actions().constFirst());
            name.setWidth(name.width() / 2);
            shown = {menu->grab(name).toImage(), QSize(0, 0)};
            menu->hide();
        }
        break;
    }
    case Popup::MessageBox:
        testsupport::whileDialog<QMessageBox>(
            [] { toolkit::MsgBox("Error in head()  Error number is  5"); },
            [&shown](QMessageBox *box) {
                QLabel *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                shown = {text->grab().toImage(), QSize(0, 0)};
                box->accept();
            });
        break;
    case Popup::SetDialog:
        testsupport::whileDialog<QDialog>(
            [] { pageAction(QStringLiteral("Set from two quantities..."))->trigger(); },
            [&shown](QDialog *dialog) {
                const auto *message = dialog->findChild<QLabel *>(QStringLiteral("message0"));
                const auto *preview = dialog->findChild<QLabel *>(QStringLiteral("preview"));
                shown = {dialog->findChild<QLabel *>(QStringLiteral("label0"))->grab().toImage(),
                         QSize(message->width(), preview->height())};
                dialog->reject();
            });
        break;
    }
    return shown;
}

// The labels and buttons of the window, by name.
std::map<QString, QWidget *> letteredControls()
{
    std::map<QString, QWidget *> found;
    QWidget *form = toolkit::qtWidget(Module1::tovrin().form);
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if ((qobject_cast<QLabel *>(w) || qobject_cast<QPushButton *>(w)) && w->isVisible())
            found[w->objectName()] = w;
    }
    return found;
}

// What opens over the window, opened at 100 % and again at percent.
void popupGrows(Popup popup, int percent)
{
    const int frame = 2;
    const Opened before = popupText(popup);
    const QRect was = lettering::inkBox(before.text, frame, false);
    QVERIFY(!was.isEmpty());
    shell::zoomTo(Module1::tovrin().form, percent);
    const Opened after = popupText(popup);
    const QRect now = lettering::inkBox(after.text, frame, false);
    const double z = percent / 100.0;
    QVERIFY2(std::abs(now.width() - was.width() * z) <= 2 + z &&
                 std::abs(now.height() - was.height() * z) <= 2 + z,
             qPrintable(QStringLiteral("%1x%2 from %3x%4")
                            .arg(now.width())
                            .arg(now.height())
                            .arg(was.width())
                            .arg(was.height())));
    // Lines of text are whole pixels high: the room within a tenth.
    QVERIFY2(std::abs(after.room.width() - before.room.width() * z) <=
                     before.room.width() * z / 10 &&
                 std::abs(after.room.height() - before.room.height() * z) <=
                     before.room.height() * z / 10,
             qPrintable(QStringLiteral("room %1x%2 from %3x%4")
                            .arg(after.room.width())
                            .arg(after.room.height())
                            .arg(before.room.width())
                            .arg(before.room.height())));
}

} // namespace

Q_DECLARE_METATYPE(Popup)

class ZoomTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Tovrin &w = testsupport::startProgram();
        w.form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(toolkit::qtWidget(w.form)));
    }

    // Run by stripsAsAtRatio2 in a program of its own at QT_SCALE_FACTOR=2:
    // the strips as that window shows them, into the folder it names.
    void saveStripsAtThisRatio()
    {
        const QString folder = qEnvironmentVariable(StripsFolder);
        if (folder.isEmpty())
            QSKIP("run by stripsAsAtRatio2");
        for (toolkit::PictureBox *strip : strips(Module1::tovrin()))
            QVERIFY(testsupport::stripImage(*strip).save(QDir(folder).filePath(
                QString::fromStdString(strip->Name()) + QStringLiteral(".png"))));
    }

    // At 200 % on a screen of ratio 1, every strip's image is pixel for pixel
    // the one a window at ratio 2 shows, and the window shows it whole; the
    // scales were not drawn again, only rasterised once more each.
    void stripsAsAtRatio2()
    {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("compares a ratio-1 screen with a ratio-2 one");
        QTemporaryDir folder;
        QProcess other;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        env.insert(QString::fromLatin1(StripsFolder), folder.path());
        other.setProcessEnvironment(env);
        other.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("saveStripsAtThisRatio")});
        QVERIFY(other.waitForFinished(120000));
        QCOMPARE(other.exitCode(), 0);

        Tovrin &w = Module1::tovrin();
        for (toolkit::PictureBox *strip : strips(w))
            testsupport::stripImage(*strip);
        const long drawn = toolkit::PictureBox::drawingOperations();
        const long rasterised = toolkit::RetainedView::rasterisations();
        shell::zoomTo(w.form, 200);
        QCOMPARE(toolkit::PictureBox::drawingOperations(), drawn);
        for (toolkit::PictureBox *strip : strips(w)) {
            const QString name = QString::fromStdString(strip->Name());
            const QImage atRatio2 =
                QImage(QDir(folder.path()).filePath(name + QStringLiteral(".png")))
                    .convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!atRatio2.isNull(), qPrintable(name));
            const QImage &zoomed = testsupport::stripImage(*strip);
            QVERIFY2(zoomed.convertToFormat(QImage::Format_RGB32) == atRatio2, qPrintable(name));
            QVERIFY2(testsupport::imageInWidget(*strip).has_value(), qPrintable(name));
        }
        QCOMPARE(toolkit::RetainedView::rasterisations() - rasterised, long(strips(w).size()) + 3);
    }

    void wholeWindowGrows_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("50 %") << 50;
        QTest::newRow("67 %") << 67;
        QTest::newRow("150 %") << 150;
        QTest::newRow("200 %") << 200;
        QTest::newRow("400 %") << 400;
    }
    // The window is its size at 100 % times the zoom; every widget stands
    // where the zoom puts its place at 100 %, within what rounding to whole
    // pixels takes either way (half a pixel at 100 % is two at 400 %); above
    // 100 %, each label's and button's lettering is as much larger, within
    // two pixels.
    void wholeWindowGrows()
    {
        QFETCH(int, percent);
        Tovrin &w = Module1::tovrin();
        const double z = percent / 100.0;
        QWidget *form = toolkit::qtWidget(w.form);
        const QSize size = form->size();
        std::map<const QWidget *, QRect> places;
        for (const QWidget *child : form->findChildren<QWidget *>())
            places[child] = QRect(child->mapTo(form, QPoint(0, 0)), child->size());
        std::map<QString, QRect> letters;
        for (const auto &[name, widget] : letteredControls())
            letters[name] =
                lettering::inkBox(widget->grab().toImage(), lettering::bevelMargin(widget, 1),
                                  lettering::isButton(widget));

        shell::zoomTo(w.form, percent);
        QCOMPARE(form->size(),
                 QSize(int(std::lround(size.width() * z)), int(std::lround(size.height() * z))));
        for (const auto &[child, was] : places) {
            const QRect now(child->mapTo(form, QPoint(0, 0)), child->size());
            const QString name =
                QStringLiteral("%1 %2: %3,%4 %5x%6 from %7,%8 %9x%10")
                    .arg(child->objectName(), QString::fromLatin1(child->metaObject()->className()))
                    .arg(now.x())
                    .arg(now.y())
                    .arg(now.width())
                    .arg(now.height())
                    .arg(was.x())
                    .arg(was.y())
                    .arg(was.width())
                    .arg(was.height());
            const double slack = 1 + z / 2;
            QVERIFY2(std::abs(now.left() - was.left() * z) <= slack &&
                         std::abs(now.top() - was.top() * z) <= slack &&
                         std::abs(now.right() + 1 - (was.right() + 1) * z) <= 2 * slack &&
                         std::abs(now.bottom() + 1 - (was.bottom() + 1) * z) <= 2 * slack,
                     qPrintable(name));
        }
        // Letters of a few pixels below 100 % are too blurred to measure.
        for (const auto &[name, widget] : letteredControls()) {
            if (z < 1)
                break;
            const QRect was = letters[name];
            if (was.isEmpty()) // a bar, not lettered
                continue;
            const QRect now =
                lettering::inkBox(widget->grab().toImage(), lettering::bevelMargin(widget, z),
                                  lettering::isButton(widget));
            QVERIFY2(std::abs(now.width() - was.width() * z) <= 2 + z &&
                         std::abs(now.height() - was.height() * z) <= 2 + z,
                     qPrintable(QStringLiteral("%1: %2x%3 from %4x%5")
                                    .arg(name)
                                    .arg(now.width())
                                    .arg(now.height())
                                    .arg(was.width())
                                    .arg(was.height())));
        }
    }

    void controlsOnWholePixelsOfActualSize_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : toolkit::ZoomSteps)
            QTest::addRow("%d %%", percent) << percent;
    }
    // Zoomed, a control covers the whole pixels it covers at 100 % as a
    // screen of that ratio scales them: each of its edges in its container
    // is its edge at 100 % times the zoom, to the pixel, never its place in
    // twips scaled and rounded once; and what shows at 100 % shows at every
    // step, at least a pixel wide and high where both its edges round to
    // the same pixel (the marks, 20 and 24 twips wide). A strip without a
    // frame stands on its nearest device pixel instead, and a label sized to
    // its caption is only placed so.
    void controlsOnWholePixelsOfActualSize()
    {
        QFETCH(int, percent);
        Tovrin &w = Module1::tovrin();
        const double z = percent / 100.0;
        const auto zoomed = [z](int pixels) { return int(std::lround(pixels * z)); };
        std::map<QWidget *, QRect> atActualSize;
        for (QWidget *widget : toolkit::qtWidget(w.form)->findChildren<QWidget *>())
            if (toolkit::controlOf(w.form, widget) &&
                !dynamic_cast<toolkit::RetainedView *>(widget))
                atActualSize[widget] = widget->geometry();
        QVERIFY(atActualSize.size() >= 10);
        // The cursor marks as the window shows them: the colour of their
        // first column near their top, above the strip that covers their
        // lower part, which must still show there zoomed.
        const auto markColours = [&w] {
            const QImage shown = toolkit::qtWidget(w.picPIC)->grab().toImage();
            const double ratio = shown.devicePixelRatio();
            std::map<QString, QRgb> colours;
            for (const toolkit::Label *mark : {&w.lblCursor1, &w.lblCursor2, &w.lblCursor3}) {
                const QRect at = toolkit::qtWidget(*mark)->geometry();
                colours[toolkit::qtWidget(*mark)->objectName()] =
                    shown.pixel(int(at.left() * ratio), int((at.top() + 1) * ratio));
            }
            return colours;
        };
        const std::map<QString, QRgb> marksAtActualSize = markColours();
        shell::zoomTo(w.form, percent);
        QCOMPARE(markColours(), marksAtActualSize);
        for (const auto &[widget, was] : atActualSize) {
            const QRect now = widget->geometry();
            const auto *label =
                dynamic_cast<const toolkit::Label *>(toolkit::controlOf(w.form, widget));
            const QPoint corner(zoomed(was.left()), zoomed(was.top()));
            const auto atLeastOne = [](int length, int wasLength) {
                return wasLength > 0 ? std::max(length, 1) : length;
            };
            const QSize size =
                label && label->autoSize()
                    ? now.size()
                    : QSize(atLeastOne(zoomed(was.right() + 1) - corner.x(), was.width()),
                            atLeastOne(zoomed(was.bottom() + 1) - corner.y(), was.height()));
            QVERIFY2(now == QRect(corner, size),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 from %6,%7 %8x%9")
                                    .arg(widget->objectName())
                                    .arg(now.x())
                                    .arg(now.y())
                                    .arg(now.width())
                                    .arg(now.height())
                                    .arg(was.x())
                                    .arg(was.y())
                                    .arg(was.width())
                                    .arg(was.height())));
        }
    }

    void noWindowGreenInsideTheFrame_data() { controlsOnWholePixelsOfActualSize_data(); }
    // Between the panel's frame line and the panel, where the room kept for
    // the frame grows with the zoom and the ratio but its line does not,
    // the panel's own colour shows, never the window's green behind it.
    void noWindowGreenInsideTheFrame()
    {
        QFETCH(int, percent);
        Tovrin &w = Module1::tovrin();
        shell::zoomTo(w.form, percent);
        const QImage shown = toolkit::qtWidget(w.picPIC)->grab().toImage();
        const double ratio = shown.devicePixelRatio();
        const QRect view = toolkit::qtView(w.picPIC)->geometry();
        const QRgb windowGreen = qRgb(0, 192, 0);
        QStringList green;
        const int midX = int(shown.width() / 2), midY = int(shown.height() / 2);
        // Two device pixels of bevel, then the room up to the panel, on
        // each of the four sides.
        for (int d = 2; d < int(std::lround(view.left() * ratio)); ++d) {
            const QPoint ring[] = {{d, midY},
                                   {shown.width() - 1 - d, midY},
                                   {midX, d},
                                   {midX, shown.height() - 1 - d}};
            for (const QPoint &p : ring)
                if (shown.pixel(p) == windowGreen)
                    green << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        }
        QVERIFY2(green.isEmpty(), qPrintable(green.join(QLatin1Char(' '))));
    }

    void slidersPartsGrow_data() { wholeWindowGrows_data(); }
    // Each slider's arrow buttons and thumb, where a click takes them, are as
    // much larger as the slider is: the style's own measures follow the zoom,
    // and the arrow drawn in a button grows with it.
    void slidersPartsGrow()
    {
        QFETCH(int, percent);
        Tovrin &w = Module1::tovrin();
        const double z = percent / 100.0;
        const QStyle::SubControl parts[] = {
            QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSlider};
        std::map<std::pair<QScrollBar *, int>, int> widths;
        for (QScrollBar *bar :
             {toolkit::qtScrollBar(w.scrSCROLL), toolkit::qtScrollBar(w.scrSCROLL2)})
            for (QStyle::SubControl part : parts)
                widths[{bar, int(part)}] = proof::subControl(bar, part).width();
        // The arrow in the right button: its dark grey ink (the frame's
        // lines are green), as much wider as the button is, not the
        // style's size at 100 %.
        const auto arrowWidth = [&w] {
            QScrollBar *bar = toolkit::qtScrollBar(w.scrSCROLL);
            const QImage shown = bar->grab().toImage();
            const double ratio = shown.devicePixelRatio();
            const QRect button = proof::subControl(bar, QStyle::SC_ScrollBarAddLine);
            int left = shown.width(), right = -1;
            for (int y = int(button.top() * ratio); y < int((button.bottom() + 1) * ratio); ++y)
                for (int x = int(button.left() * ratio); x < int((button.right() + 1) * ratio); ++x)
                    if (const QColor c = shown.pixelColor(x, y);
                        c.lightness() < 120 && c.hsvSaturation() < 40) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            return (right - left + 1) / ratio;
        };
        const double arrowWas = arrowWidth();
        QVERIFY(arrowWas >= 3);
        shell::zoomTo(w.form, percent);
        const double arrowNow = arrowWidth();
        QVERIFY2(std::abs(arrowNow - arrowWas * z) <= 1 + z,
                 qPrintable(QStringLiteral("arrow %1 px from %2").arg(arrowNow).arg(arrowWas)));
        for (const auto &[key, was] : widths) {
            const int now = proof::subControl(key.first, QStyle::SubControl(key.second)).width();
            QVERIFY2(std::abs(now - was * z) <= 1 + z,
                     qPrintable(QStringLiteral("%1 part %2: %3 px from %4")
                                    .arg(key.first->objectName())
                                    .arg(key.second)
                                    .arg(now)
                                    .arg(was)));
        }
    }

    // Keys and the wheel step through the zoom; Ctrl+0 brings back the window
    // as it was, pixel for pixel.
    void actualSizeAsBefore()
    {
        QWidget *form = toolkit::qtWidget(Module1::tovrin().form);
        const QImage before = testsupport::grabWindow();
        const QSize size = form->size();
        press(QKeySequence(Qt::CTRL | Qt::Key_Equal));
        QCOMPARE(form->width(), int(std::lround(size.width() * 1.1)));
        press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(form->width(), int(std::lround(size.width() * 0.9)));
        turnWheel(toolkit::qtClientArea(Module1::tovrin().picPIC), -120, Qt::ControlModifier);
        QCOMPARE(form->width(), int(std::lround(size.width() * 0.75)));
        press(QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(form->size(), size);
        QVERIFY(testsupport::grabWindow() == before);
    }

    void wheelWithCtrlZooms_data()
    {
        QTest::addColumn<QString>("control"); // the widget under the pointer
        QTest::addColumn<bool>("ctrl");       // Ctrl held while the wheel turns
        QTest::addColumn<int>("angle");       // the turn, + away from the user
        QTest::addColumn<int>("percent");     // the zoom afterwards
        QTest::newRow("upper slider, Ctrl, towards") << "scrSCROLL" << true << -120 << 90;
        QTest::newRow("lower slider, Ctrl, away") << "scrSCROLL2" << true << 120 << 110;
        QTest::newRow("upper slider, wheel alone") << "scrSCROLL" << false << -120 << 100;
        QTest::newRow("lower slider, wheel alone") << "scrSCROLL2" << false << 120 << 100;
        QTest::newRow("footer label, Ctrl") << "lblTORV" << true << -120 << 90;
        QTest::newRow("button, Ctrl") << "cmdInstr" << true << 120 << 110;
    }
    // Ctrl and the wheel zoom the window wherever the pointer is in it; over a
    // slider, the slider stays where it is, and so do the readings. The wheel
    // alone moves a slider as ever.
    void wheelWithCtrlZooms()
    {
        QFETCH(QString, control);
        QFETCH(bool, ctrl);
        QFETCH(int, angle);
        QFETCH(int, percent);
        Tovrin &w = Module1::tovrin();
        QWidget *form = toolkit::qtWidget(w.form);
        QWidget *widget = form->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(form->childAt(widget->mapTo(form, widget->rect().center())), widget);
        const QSize size = form->size();
        const int upper = toolkit::qtScrollBar(w.scrSCROLL)->value(),
                  lower = toolkit::qtScrollBar(w.scrSCROLL2)->value();
        const std::string readings = w.readouts.copiedText();

        turnWheel(widget, angle, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(form->size(), QSize(int(std::lround(size.width() * percent / 100.0)),
                                     int(std::lround(size.height() * percent / 100.0))));
        const bool slid = toolkit::qtScrollBar(w.scrSCROLL)->value() != upper ||
                          toolkit::qtScrollBar(w.scrSCROLL2)->value() != lower;
        QCOMPARE(slid, !ctrl);
        QCOMPARE(w.readouts.copiedText() != readings, !ctrl);
    }

    void dateKeepsItsPlace_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : toolkit::ZoomSteps)
            if (percent != toolkit::ActualSize)
                QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(percent))) << percent;
    }
    // The date starts where the zoom puts its letters at 100 % and ends no
    // further right, so that the margin it leaves at the panel's edge grows
    // with the zoom. The widest date that leaves one at 100 %: a day of one
    // digit in the widest month.
    void dateKeepsItsPlace()
    {
        QFETCH(int, percent);
        Tovrin &w = Module1::tovrin();
        w.lblDate.setCaption("9 May 2026");
        const DateShown before = dateShown();
        QVERIFY(before.ink.right() + 1 < before.panel.width());
        shell::zoomTo(w.form, percent);
        const DateShown after = dateShown();
        const double z = percent / 100.0;
        const QString seen = QStringLiteral("letters %1 to %2 of %3 from %4 to %5 of %6")
                                 .arg(after.ink.left())
                                 .arg(after.ink.right() + 1)
                                 .arg(after.panel.width())
                                 .arg(before.ink.left())
                                 .arg(before.ink.right() + 1)
                                 .arg(before.panel.width());
        QVERIFY2(std::abs(after.ink.left() - before.ink.left() * z) <= 1 + z / 2, qPrintable(seen));
        QVERIFY2(after.ink.right() + 1 <= (before.ink.right() + 1) * z + 1, qPrintable(seen));
        QVERIFY2(after.ink.right() + 1 < after.panel.width(), qPrintable(seen));
    }

    void popupTextGrows_data()
    {
        QTest::addColumn<Popup>("popup");
        QTest::addColumn<int>("percent");
        QTest::newRow("tooltip, 200 %") << Popup::Tooltip << 200;
        QTest::newRow("message box, 150 %") << Popup::MessageBox << 150;
        QTest::newRow("context menu, 200 %") << Popup::ContextMenu << 200;
    }
    // The text of what opens over the window is as much larger as the
    // window, within two pixels and a pixel more each 100 % (a tooltip's
    // frame stays out of the measure).
    void popupTextGrows()
    {
        QFETCH(Popup, popup);
        QFETCH(int, percent);
        popupGrows(popup, percent);
    }

    void setDialogGrows_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("200 %") << 200;
        QTest::newRow("67 %") << 67;
    }
    // So is the Set dialog's, and it keeps as much more room for a message
    // and the preview.
    void setDialogGrows()
    {
        QFETCH(int, percent);
        popupGrows(Popup::SetDialog, percent);
    }

    void messageBoxWideForItsText_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("150 %") << 150;
        QTest::newRow("200 %") << 200;
    }
    // A message box at a zoom is as much wider as its text, so that it
    // breaks its lines where it does at 100 %: a path is not cut after its
    // first slash. The screen's width is its limit, as at 100 %.
    void messageBoxWideForItsText()
    {
        QFETCH(int, percent);
        const auto linesShown = [] {
            int lines = 0;
            testsupport::whileDialog<QMessageBox>(
                [] { toolkit::MsgBox("Not saved as /home/engineer/dishes/offset-1.2m.pdf"); },
                [&lines](QMessageBox *box) {
                    QLabel *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                    lines = text->height() / text->fontMetrics().lineSpacing();
                    QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
                    box->accept();
                });
            return lines;
        };
        const int atActualSize = linesShown();
        QCOMPARE(atActualSize, 1);
        shell::zoomTo(Module1::tovrin().form, percent);
        QCOMPARE(linesShown(), atActualSize);
    }

    void setDialogSteadyFromItsFirstShow_data() { controlsOnWholePixelsOfActualSize_data(); }
    // The Set dialog, opened for the first time in a window made at a zoom,
    // has its final size as it shows: typing, a message appearing and going
    // and the note changing change it no more than they do at 100 %.
    void setDialogSteadyFromItsFirstShow()
    {
        QFETCH(int, percent);
        Module1::Unload();
        Tovrin &w = testsupport::startProgram(percent);
        toolkit::qtWidget(w.form)->show();
        QVERIFY(QTest::qWaitForWindowExposed(toolkit::qtWidget(w.form)));
        QList<QSize> sizes;
        testsupport::whileDialog<QDialog>(
            [] { pageAction(QStringLiteral("Set from two quantities..."))->trigger(); },
            [&sizes](QDialog *dialog) {
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                // Typed keys go to its focused field once it has the keyboard.
                QTRY_COMPARE(QApplication::activeWindow(), dialog);
                sizes << dialog->size();
                for (const char *keys : {"1", "2", "x", "\b", "\t40"}) {
                    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(keys));
                    QCoreApplication::processEvents();
                    sizes << dialog->size();
                }
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
        for (const QSize &size : sizes)
            QVERIFY2(size == sizes.first(), qPrintable(QStringLiteral("%1x%2, first %3x%4")
                                                           .arg(size.width())
                                                           .arg(size.height())
                                                           .arg(sizes.first().width())
                                                           .arg(sizes.first().height())));
    }

    // A window made at a zoom (--zoom 150) is the window zoomed after it was
    // made, pixel for pixel; one made at a zoom too big for the screen takes
    // the largest step that fits (the test's screen holds 110 %).
    void madeAtAZoom_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("made");
        QTest::newRow("67 %") << 67 << 67;
        QTest::newRow("110 %") << 110 << 110;
        QTest::newRow("150 %, too big") << 150 << 110;
    }
    void madeAtAZoom()
    {
        QFETCH(int, asked);
        QFETCH(int, made);
        shell::zoomTo(Module1::tovrin().form, made);
        const QImage zoomed = testsupport::grabWindow();
        Module1::Unload();
        Tovrin &w = testsupport::startProgram(asked);
        QCOMPARE(w.form.zoomPercent(), made);
        // Compared once the platform has carried out what the window asked
        // of it: a compositor sizes a new window when it first maps it.
        QTRY_COMPARE(testsupport::grabWindow().size(), zoomed.size());
        QTRY_VERIFY(testsupport::grabWindow() == zoomed);
        QCOMPARE(toolkit::qtWidget(w.form)->size(), zoomed.size());
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("50 %") << 50;
        QTest::newRow("150 %") << 150;
        QTest::newRow("400 %") << 400;
    }
    // The window at a zoom, saved for docs/zoom.md (screenshots/ beside the
    // test, copied into docs/ by scripts/screenshots.sh): its size times the
    // zoom, every strip shown whole.
    void screenshots()
    {
        QFETCH(int, percent);
        Tovrin &w = Module1::tovrin();
        const QSize size = toolkit::qtWidget(w.form)->size();
        shell::zoomTo(w.form, percent);
        const QImage shot = testsupport::grabWindow();
        const QSize expected(int(std::lround(size.width() * percent / 100.0)),
                             int(std::lround(size.height() * percent / 100.0)));
        QCOMPARE(shot.size(), expected * shot.devicePixelRatio());
        for (toolkit::PictureBox *strip : strips(w))
            QVERIFY2(testsupport::imageInWidget(*strip), strip->Name().c_str());
        const QString folder =
            QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        QVERIFY(shot.save(folder + QStringLiteral("/nomogram-zoom%1.png").arg(percent)));
    }

    void zoomOnEveryPage_data()
    {
        QTest::addColumn<QString>("button"); // the page's button
        QTest::newRow("Instructions") << "cmdInstr";
        QTest::newRow("Company Info") << "cmdInfo";
    }
    // The zoom is the window's: its keys and Ctrl with the wheel work on the
    // Instructions and Company pages too, and the zoom stays as the page
    // changes. A step taken on one page is offered again on the other:
    // Zoom Out, spent on the Nomogram page, comes back there once another
    // page has zoomed in.
    void zoomOnEveryPage()
    {
        QFETCH(QString, button);
        Tovrin &w = Module1::tovrin();
        QWidget *form = toolkit::qtWidget(w.form);
        std::map<int, QSize> sizes;
        sizes[w.form.zoomPercent()] = form->size();
        while (toolkit::zoomStepOut(w.form.zoomPercent())) {
            press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
            // A key that went nowhere would zoom out for ever.
            if (QTest::currentTestFailed())
                return;
            sizes[w.form.zoomPercent()] = form->size();
        }
        const int smallest = toolkit::ZoomSteps[0], next = toolkit::ZoomSteps[1];
        QCOMPARE(form->size(), sizes.at(smallest));

        QTest::mouseClick(toolkit::qtWidget(*shellcheck::control(w, button)), Qt::LeftButton);
        QVERIFY(!w.picPIC.Visible());
        QWidget *onPage = toolkit::qtWidget(w.cmdNomogram);
        onPage->setFocus();
        QTest::keySequence(onPage, QKeySequence(Qt::CTRL | Qt::Key_Equal));
        QCOMPARE(form->size(), sizes.at(next));
        QWidget *page =
            toolkit::qtWidget(button == QStringLiteral("cmdInstr") ? w.picPICK : w.picPICJ);
        turnWheel(page, -120, Qt::ControlModifier);
        QCOMPARE(form->size(), sizes.at(smallest));
        turnWheel(page, 120, Qt::ControlModifier);
        QCOMPARE(form->size(), sizes.at(next));

        QTest::mouseClick(toolkit::qtWidget(w.cmdNomogram), Qt::LeftButton);
        QVERIFY(w.picPIC.Visible());
        QCOMPARE(form->size(), sizes.at(next));
        press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(form->size(), sizes.at(smallest));
        press(QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(form->size(), sizes.at(toolkit::ActualSize));
    }

    // Zoom In is offered only while the next step fits in the screen's
    // available area (the test's screen holds 110 % but not 125 %): its key
    // and the wheel then do nothing.
    void zoomInStopsAtTheScreensEdge()
    {
        QWidget *form = toolkit::qtWidget(Module1::tovrin().form);
        const QSize room = form->screen()->availableGeometry().size();
        QAction *zoomIn = pageAction(QStringLiteral("Zoom In"));
        QVERIFY(zoomIn);
        QVERIFY(zoomIn->isEnabled());
        turnWheel(toolkit::qtClientArea(Module1::tovrin().picPIC), 120, Qt::ControlModifier);
        const QSize at110 = form->frameGeometry().size();
        QVERIFY(at110.width() <= room.width() && at110.height() <= room.height());
        QVERIFY(at110.width() * 125 / 110 > room.width() ||
                at110.height() * 125 / 110 > room.height());
        QVERIFY(!zoomIn->isEnabled());
        press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
        turnWheel(toolkit::qtClientArea(Module1::tovrin().picPIC), 120, Qt::ControlModifier);
        QCOMPARE(form->frameGeometry().size(), at110);
        press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QVERIFY(zoomIn->isEnabled());
    }
};

DRAVICON_TEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
