// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests of the window shell share: fault injection that is always
// taken back, and reading what the window shows in logical pixels from grabs
// made at the device pixel ratio.

#include "toolkit/faults.h"

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <initializer_list>
#include <string>
#include <vector>

class QWidget;

namespace toolkit
{
class Control;
class PictureBox;
} // namespace toolkit

namespace Module1
{
class Tovrin;
} // namespace Module1

namespace shellcheck
{

// Installs a refusal for as long as it lives: a failing check cannot leave
// the next test with refused operations, a foreign locale or a fixed date.
class Refusing
{
public:
    explicit Refusing(toolkit::faults::Refusal refusal);
    ~Refusing();
    Refusing(const Refusing &) = delete;
    Refusing &operator=(const Refusing &) = delete;
};

class Today
{
public:
    Today(int year, int month, int day, const QLocale &locale);
    ~Today();
    Today(const Today &) = delete;
    Today &operator=(const Today &) = delete;
};

// Refuses the nth operation named name (on control, when one is given),
// counted from the moment the refusal is installed.
toolkit::faults::Refusal refuseNth(std::string name, int nth, std::string control = {});

// The texts of the message boxes one procedure shows, one per error number:
// "<head>  Error number is  <n>".
QStringList errorTexts(const char *head, std::initializer_list<int> numbers);

// Every operation seen while a recorder is installed, as "name control".
class OperationLog
{
public:
    OperationLog();
    ~OperationLog();
    QStringList operations;
};

// The colour of the device pixel at a device position of a grab.
QColor at(const QImage &image, int deviceX, int deviceY);

// A widget's rectangle in the coordinates of one of its ancestors.
QRect rectIn(const QWidget *widget, const QWidget *ancestor);

// Where a picture box's retained image stands on screen, in device pixels of
// its container's drawing area: found in a grab of the box's widget, not
// taken from the toolkit's own bookkeeping. Null when it is not found.
QRect shownImageRect(const toolkit::PictureBox &box);

// The pixels of the form's grab that lie outside every visible child control
// and are not the given colour, as "x,y" device positions (at most a few).
QStringList strayPixels(const QImage &formGrab, const QWidget *form, const QColor &colour);

// A control of the window by its name; null if there is none.
toolkit::Control *control(Module1::Tovrin &w, const QString &name);
toolkit::PictureBox *pictureBox(Module1::Tovrin &w, const QString &name);

// Every widget under the form with its geometry, to see that nothing moved.
QStringList geometries(const QWidget *form);

} // namespace shellcheck
