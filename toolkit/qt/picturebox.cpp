// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/picturebox.h"

#include "toolkit/checked.h"
#include "toolkit/faults.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/colour.h"
#include "toolkit/qt/widget.h"
#include "toolkit/qt/retainedview.h"
#include "toolkit/qt/sunkenframe.h"
#include "toolkit/twips.h"

#include <QImage>

#include <cmath>
#include <limits>

namespace toolkit
{

namespace
{
long s_drawingOperations = 0;

// Positions go on in single precision, which cannot hold every double: a
// value beyond its range is an overflow like any other.
float toSingle(double twips)
{
    if (std::abs(checkedValue(twips)) > double(std::numeric_limits<float>::max()))
        raise(ErrorNumber::FloatingPointFault);
    return float(twips);
}
} // namespace

long PictureBox::drawingOperations()
{
    return s_drawingOperations;
}

struct PictureBox::PrintFont {
    QFont font;
};

PictureBox::PictureBox(Container &parent, std::string name, const TwipRect &place,
                       const Style &style)
    : Control(parent, std::move(name)), m_border(style.border)
{
    QWidget *outer;
    const double inset = m_border ? 2 * SunkenFrame::Width * TwipsPerPixel : 0.0;
    if (m_border) {
        auto *frame = new SunkenFrame(asWidget(parent.clientArea()), toQColor(style.background));
        m_view = new RetainedView(frame, style.background, place.width - inset,
                                  place.height - inset, parent.zoom());
        m_view->move(SunkenFrame::Width, SunkenFrame::Width);
        outer = frame;
    } else {
        m_view = new RetainedView(asWidget(parent.clientArea()), style.background, place.width,
                                  place.height, parent.zoom());
        outer = m_view;
    }
    outer->setFocusPolicy(Qt::TabFocus);
    if (style.picture)
        m_view->setPicture(QString::fromLatin1(style.picture));
    m_view->onRatioChange = [this] { placeWidget(); };
    attach(asHandle(outer), place);
}

PictureBox::~PictureBox() = default;

WidgetHandle *PictureBox::clientArea() const
{
    return asHandle(m_view);
}

RetainedView *retainedView(const PictureBox &box)
{
    // A picture box's client area is its retained view.
    return static_cast<RetainedView *>(asWidget(box.clientArea()));
}

double PictureBox::zoom() const
{
    return Control::zoom();
}

void PictureBox::placeWidget()
{
    if (m_border) {
        Control::placeWidget();
        const QSize outer = asWidget(widget())->size();
        const int room = SunkenFrame::room(zoom());
        m_view->setGeometry(room, room, outer.width() - 2 * room, outer.height() - 2 * room);
        return;
    }
    // A borderless strip stands at the nearest device pixel of its place: the
    // widget takes the whole logical pixel at or before it, and the image is
    // drawn the remaining device pixels on.
    const double scale = m_view->ratio(), r = m_view->screenRatio();
    const int devX = toDevicePixels(Left(), scale), devY = toDevicePixels(Top(), scale);
    const int x = int(std::floor(devX / r)), y = int(std::floor(devY / r));
    const QSize image = m_view->imageSize();
    const QPointF offset(devX - x * r, devY - y * r);
    m_view->setDeviceOffset(offset);
    m_view->setGeometry(x, y, int(std::ceil((offset.x() + image.width()) / r)),
                        int(std::ceil((offset.y() + image.height()) / r)));
}

void PictureBox::followZoom()
{
    m_view->setZoom(zoom());
    m_view->followRatio();
    placeWidget();
}

void PictureBox::setFontSize(double points)
{
    faults::perform("FontSize", Name());
    m_fontSize = toSingle(points);
}

double PictureBox::Height() const
{
    faults::perform("Height", Name());
    return m_border ? place().height - 2 * SunkenFrame::Width * TwipsPerPixel : place().height;
}

void PictureBox::setCurrentX(double twips)
{
    faults::perform("CurrentX", Name());
    m_currentX = toSingle(twips);
}

void PictureBox::setCurrentY(double twips)
{
    faults::perform("CurrentY", Name());
    m_currentY = toSingle(twips);
}

void PictureBox::point(double x, double y, Colour colour)
{
    faults::perform("PSet", Name());
    const float sx = toSingle(x), sy = toSingle(y);
    ++s_drawingOperations;
    m_view->addMark(Mark{Mark::Point, sx, sy, sx, sy, colour});
    m_currentX = sx;
    m_currentY = sy;
}

void PictureBox::stroke(double x, double y, Colour colour)
{
    faults::perform("Line", Name());
    const float sx = toSingle(x), sy = toSingle(y);
    ++s_drawingOperations;
    m_view->addMark(Mark{Mark::Stroke, m_currentX, m_currentY, sx, sy, colour});
    m_currentX = sx;
    m_currentY = sy;
}

void PictureBox::PSet(double x, double y)
{
    point(x, y, m_foreground);
}

void PictureBox::PSet(double x, double y, Colour colour)
{
    point(x, y, colour);
}

void PictureBox::Line(double x, double y)
{
    stroke(x, y, m_foreground);
}

void PictureBox::Line(double x, double y, Colour colour)
{
    stroke(x, y, colour);
}

void PictureBox::Print(const std::string &text)
{
    faults::perform("Print", Name());
    ++s_drawingOperations;
    // One font object for every text of the same size, so that its glyphs and
    // metrics are looked up once.
    if (!m_printFont || m_printFontSize != m_fontSize) {
        FontRequest request;
        request.points = m_fontSize;
        m_printFont = std::make_unique<PrintFont>(PrintFont{makeFont(request)});
        // The font of the marks is the one at 100 %: so is the line.
        m_printLineTwips = QFontMetricsF(m_printFont->font).height() * TwipsPerPixel;
        m_printFontSize = m_fontSize;
    }
    m_view->addText(m_currentX, m_currentY, m_foreground, QString::fromStdString(text),
                    m_printFont->font);
    // The next text line starts at the left edge, one line further down.
    m_currentX = 0.0f;
    m_currentY += float(m_printLineTwips);
}

} // namespace toolkit
