// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline the start-up and memory benchmarks compare Dravicon with: a
// bare Qt window of Dravicon's size and place that shows one line of text.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setGeometry(72, 30, 660, 508);
    QLabel line(QStringLiteral("One line of text"), &window);
    line.move(20, 20);
    window.show();
    return application.exec();
}
