// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/retainedview.h"

#include "toolkit/qt/colour.h"
#include "toolkit/twips.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace toolkit
{

namespace
{
long s_rasterisations = 0;

// Points and straight strokes cover whole device pixels in one colour: set
// straight into the image, they cost a few stores each rather than a trip
// through the painter, which draws into the same pixels as it goes.
void fillPixels(QImage &image, QRect rect, const QColor &colour)
{
    rect &= image.rect();
    if (rect.isEmpty())
        return;
    const QRgb pixel = colour.rgb();
    const qsizetype stride = image.bytesPerLine();
    uchar *line = image.bits() + rect.top() * stride;
    for (int y = rect.top(); y <= rect.bottom(); ++y, line += stride) {
        QRgb *pixels = reinterpret_cast<QRgb *>(line);
        std::fill(pixels + rect.left(), pixels + rect.right() + 1, pixel);
    }
}

// The part of a line within a rectangle (Liang and Barsky's clipping); none
// when it lies wholly outside.
std::optional<QLineF> clipped(const QLineF &line, const QRectF &within)
{
    const double dx = line.dx(), dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - within.left(), within.right() - line.x1(),
                        line.y1() - within.top(), within.bottom() - line.y1()};
    double enter = 0, leave = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return std::nullopt;
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}
} // namespace

TextShown textShown(const QRectF &visible, const QRectF &ink)
{
    // The ink's box comes rounded out to whole pixels, so a text whose
    // letters reach the edge may seem to cross it by one.
    if (visible.adjusted(-1, -1, 1, 1).contains(ink))
        return TextShown::Whole;
    return visible.intersects(ink) ? TextShown::Part : TextShown::None;
}

void fillVisiblePart(QPainter &painter, QPointF baseline, const QString &text, const QFont &font,
                     const QColor &colour, const QRectF &visible)
{
    QPainterPath outline;
    outline.addText(baseline, font, text);
    QPainterPath window;
    window.addRect(visible);
    const QPainterPath shown = outline.intersected(window);
    if (!shown.isEmpty())
        painter.fillPath(shown, colour);
}

long RetainedView::rasterisations()
{
    return s_rasterisations;
}

RetainedView::RetainedView(QWidget *parent, Colour background, double widthTwips,
                           double heightTwips, double zoom)
    : QWidget(parent), m_background(background), m_widthTwips(widthTwips),
      m_heightTwips(heightTwips), m_zoom(zoom)
{
    rasterise();
}

double RetainedView::currentRatio() const
{
    // A hidden window still knows its screen, and so the ratio it will show at.
    return devicePixelRatioF() * m_zoom;
}

QSize RetainedView::imageSizeAt(double ratio) const
{
    return QSize(std::max(1, toDevicePixels(m_widthTwips, ratio)),
                 std::max(1, toDevicePixels(m_heightTwips, ratio)));
}

// Starts the image afresh at the screen's ratio: every mark is drawn again
// when the image is next needed.
void RetainedView::rasterise()
{
    ++s_rasterisations;
    m_screenRatio = devicePixelRatioF();
    m_ratio = currentRatio();
    m_image = QImage();
    m_drawn = 0;
}

const QImage &RetainedView::image() const
{
    if (m_image.isNull()) {
        m_image = blankImage(m_ratio);
        m_drawn = 0;
    }
    if (m_drawn < m_marks.size()) {
        drawMarks(m_image, m_ratio, m_drawn);
        m_drawn = m_marks.size();
    }
    return m_image;
}

QImage RetainedView::rasterised(double ratio) const
{
    QImage image = blankImage(ratio);
    drawMarks(image, ratio, 0);
    return image;
}

// The background, and the page's picture if it has one, at that ratio.
QImage RetainedView::blankImage(double ratio) const
{
    QImage image(imageSizeAt(ratio), QImage::Format_RGB32);
    image.fill(toQColor(m_background));
    if (!m_pictureSource.isEmpty()) {
        // The pages' pictures are decoded when first shown, not while the
        // program starts: most sessions never look at them.
        if (m_picture.isNull())
            m_picture = QImage(m_pictureSource).convertToFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // One picture pixel to one logical pixel.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size()) * ratio), m_picture);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// Draws the marks from the one at from on, in device pixels.
void RetainedView::drawMarks(QImage &image, double ratio, std::size_t from) const
{
    if (from < m_marks.size()) {
        image.setDevicePixelRatio(1.0);
        // The painter works on the image's own pixels, not on those of a copy
        // someone still holds of an earlier state.
        image.detach();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (std::size_t i = from; i < m_marks.size(); ++i)
            draw(m_marks[i], image, ratio, painter);
        painter.end();
    }
    image.setDevicePixelRatio(ratio);
}

void RetainedView::draw(const Mark &mark, QImage &image, double r, QPainter &painter) const
{
    const QColor colour = toQColor(mark.colour);
    // A stroke is one logical pixel wide, whole device pixels thick.
    const int thick = std::max(1, int(std::lround(r)));
    const int x1 = toDevicePixels(mark.x1, r), y1 = toDevicePixels(mark.y1, r);
    switch (mark.kind) {
    case Mark::Point:
        fillPixels(image, QRect(x1, y1, thick, thick), colour);
        break;
    case Mark::Stroke: {
        const int x2 = toDevicePixels(mark.x2, r), y2 = toDevicePixels(mark.y2, r);
        if (x1 == x2 || y1 == y2) {
            // Both ends belong to the line, so a stroke drawn back over another
            // covers it whole.
            fillPixels(image,
                       QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + thick,
                             std::abs(y2 - y1) + thick),
                       colour);
        } else {
            // A pen wider than one pixel is centred on its line; moved by half
            // its extra width, it covers the same device pixels from each end
            // on as the straight strokes do.
            const double centre = (thick - 1) / 2.0;
            painter.setPen(QPen(colour, thick, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QPointF(x1 + centre, y1 + centre), QPointF(x2 + centre, y2 + centre));
        }
        break;
    }
    case Mark::Text: {
        painter.save();
        painter.setPen(colour);
        painter.scale(r, r);
        const Lettering &lettering = m_texts[mark.text];
        painter.setFont(lettering.font);
        const QFontMetricsF metrics(lettering.font, &image);
        painter.drawText(QPointF(x1 / r, y1 / r + metrics.ascent()), lettering.text);
        painter.restore();
        break;
    }
    }
}

// Without device pixels to land on, a stroke is a line one logical pixel wide
// whose edge, not its middle, stands at the mark: it covers what the window's
// stroke covers, both ends included.
//
// A vector painter keeps whatever lies outside a clip (an SVG generator
// ignores clipping, a PDF keeps clipped text in its text layer), so what the
// window would not show is cut here: a line to its visible stretch, a text
// wholly outside left out, a text cut by the edge drawn as the outline of
// its visible part.
void RetainedView::replay(QPainter &painter, const QRectF &visible) const
{
    if (visible.isEmpty())
        return;
    painter.save();
    const QPointF half(0.5, 0.5);
    // The middle of a stroke that stays inside, its square ends included.
    const QRectF middles = visible.adjusted(0.5, 0.5, -0.5, -0.5);
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        const Mark &mark = m_marks[i];
        const QColor colour = toQColor(mark.colour);
        const QPointF from(mark.x1 / TwipsPerPixel, mark.y1 / TwipsPerPixel);
        switch (mark.kind) {
        case Mark::Point: {
            // A point that a stroke of its colour starts from lies under the
            // stroke's end: a square of its own would only double every
            // division of the picture.
            const Mark *next = i + 1 < m_marks.size() ? &m_marks[i + 1] : nullptr;
            if (next && next->kind == Mark::Stroke && next->x1 == mark.x1 && next->y1 == mark.y1 &&
                next->colour == mark.colour)
                break;
            const QRectF square = QRectF(from, QSizeF(1, 1)) & visible;
            if (!square.isEmpty())
                painter.fillRect(square, colour);
            break;
        }
        case Mark::Stroke: {
            const QPointF to(mark.x2 / TwipsPerPixel, mark.y2 / TwipsPerPixel);
            if (const std::optional<QLineF> line =
                    clipped(QLineF(from + half, to + half), middles)) {
                painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap));
                painter.drawLine(*line);
            }
            break;
        }
        case Mark::Text: {
            const Lettering &lettering = m_texts[mark.text];
            const QFontMetricsF metrics(lettering.font, painter.device());
            const QPointF baseline = from + QPointF(0, metrics.ascent());
            // The letters' ink: what of the text the window can show.
            const QRectF box = metrics.tightBoundingRect(lettering.text).translated(baseline);
            const TextShown shown = textShown(visible, box);
            if (shown == TextShown::Whole) {
                painter.setPen(colour);
                painter.setFont(lettering.font);
                painter.drawText(baseline, lettering.text);
            } else if (shown == TextShown::Part) {
                fillVisiblePart(painter, baseline, lettering.text, lettering.font, colour, visible);
            }
            break;
        }
        }
    }
    painter.restore();
}

// The ratio is not asked for here: a scale adds a thousand marks at once, and
// each question goes to the window's screen. The marks are drawn only at the
// next paint, which follows the ratio of that moment.
void RetainedView::addMark(const Mark &mark)
{
    m_marks.push_back(mark);
    update();
}

void RetainedView::addText(float x, float y, Colour colour, const QString &text, const QFont &font)
{
    m_texts.push_back(Lettering{text, font});
    addMark(Mark{Mark::Text, x, y, x, y, colour, std::uint32_t(m_texts.size() - 1)});
}

void RetainedView::setPicture(const QString &resource)
{
    m_pictureSource = resource;
    m_picture = QImage();
    m_image = QImage();
    m_drawn = 0;
    update();
}

void RetainedView::setDeviceOffset(QPointF offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    update();
}

// A window moved to a screen of another ratio, or zoomed: the image is redone
// for it and the owner places the widget anew, before anything is painted
// there.
void RetainedView::followRatio()
{
    if (m_ratio == currentRatio())
        return;
    rasterise();
    placeAgain();
}

void RetainedView::placeAgain()
{
    if (onRatioChange)
        onRatioChange();
    update();
}

bool RetainedView::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        followRatio();
    return QWidget::event(event);
}

void RetainedView::paintEvent(QPaintEvent *event)
{
    // A ratio that changed while the window kept its screen: the image follows
    // at once, the widget's place once this paint is over, so that painting
    // never moves a widget.
    if (m_ratio != currentRatio()) {
        rasterise();
        QMetaObject::invokeMethod(
            this, [this] { placeAgain(); }, Qt::QueuedConnection);
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QPointF corner(m_offset.x() / m_screenRatio, m_offset.y() / m_screenRatio);
    if (m_marks.empty() && m_pictureSource.isEmpty()) {
        // A box nothing was drawn on, like the page under the strips, is its
        // background and nothing else: filled in place, it needs no image of
        // its own (a megabyte for a page).
        painter.fillRect(QRectF(corner, QSizeF(imageSize()) / m_screenRatio),
                         toQColor(m_background));
        return;
    }
    // The image's own ratio includes the zoom: one of its pixels to one
    // device pixel of the screen.
    const QImage &shown = image();
    painter.drawImage(QRectF(corner, QSizeF(shown.size()) / m_screenRatio), shown);
}

} // namespace toolkit
