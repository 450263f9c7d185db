// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints a fingerprint of everything the window shows at start-up, of each
// strip's retained image, and of the window after each page switch and a
// slider move, one line each. Changes meant to leave the window as it is
// compare these lines before and after, at device pixel ratios 1, 1.5 and 2
// (QT_SCALE_FACTOR, offscreen): bench/pixels.sh. With BENCH_PIXELS_SAVE set
// to a folder, each image is saved there as PNG too.
//   bench_pixels

#include "exposed.h"

#include "nomogram/module1.h"
#include "shell/main.h"
#include "shell/title.h"
#include "shell/tovrin.h"
#include "toolkit/application.h"
#include "toolkit/picturebox.h"
#include "toolkit/qt/access.h"
#include "toolkit/qt/retainedview.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>

#include <cstdio>

namespace
{
void print(const char *what, QImage image)
{
    image = image.convertToFormat(QImage::Format_RGB32);
    // To see where two runs differ, not just that they do.
    const QString saveIn = qEnvironmentVariable("BENCH_PIXELS_SAVE");
    if (!saveIn.isEmpty())
        image.save(saveIn + QLatin1Char('/') + QString::fromLatin1(what) + QStringLiteral(".png"));
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                    image.width() * 4));
    std::printf("%-12s %4dx%-4d %s\n", what, image.width(), image.height(),
                hash.result().toHex().constData());
}

} // namespace

int main(int argc, char **argv)
{
    (void)argc;
    toolkit::Application application(argv[0], Module1::ApplicationTitle);
    Module1::MAIN();
    Module1::Tovrin &w = Module1::tovrin();
    QWidget *form = toolkit::qtWidget(w.form);
    waitUntilExposed(form);
    print("window", form->grab().toImage());
    const toolkit::PictureBox *strips[] = {&w.picPICA, &w.picPICB, &w.picPICC, &w.picPICD,
                                           &w.picPICE, &w.picPICF, &w.picPICG, &w.picPICH};
    for (const toolkit::PictureBox *strip : strips)
        print(strip->Name().c_str(), toolkit::qtView(*strip)->image());
    w.scrSCROLL.setValue(9000);
    w.scrSCROLL2.setValue(23000);
    QCoreApplication::processEvents();
    print("slid", form->grab().toImage());
    w.cmdInstr_Click();
    QCoreApplication::processEvents();
    print("instructions", form->grab().toImage());
    w.cmdInfo_Click();
    QCoreApplication::processEvents();
    print("company", form->grab().toImage());
    w.cmdNomogram_Click();
    QCoreApplication::processEvents();
    print("nomogram", form->grab().toImage());
    std::printf("drawing operations %ld, rasterisations %ld\n",
                toolkit::PictureBox::drawingOperations(), toolkit::RetainedView::rasterisations());
    Module1::Unload();
    return 0;
}
