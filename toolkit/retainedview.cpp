#include "toolkit/retainedview.h"

#include "toolkit/qtcolour.h"
#include "toolkit/twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace toolkit
{

namespace
{
long s_rasterisations = 0;
} // namespace

long RetainedView::rasterisations()
{
    return s_rasterisations;
}

RetainedView::RetainedView(QWidget *parent, Colour background, double widthTwips,
                           double heightTwips)
    : QWidget(parent), m_background(background), m_widthTwips(widthTwips),
      m_heightTwips(heightTwips)
{
    rasterise();
}

double RetainedView::currentRatio() const
{
    // A hidden window still knows its screen, and so the ratio it will show at.
    return devicePixelRatioF();
}

void RetainedView::rasterise()
{
    ++s_rasterisations;
    m_ratio = currentRatio();
    const QSize size(std::max(1, toDevicePixels(m_widthTwips, m_ratio)),
                     std::max(1, toDevicePixels(m_heightTwips, m_ratio)));
    m_image = QImage(size, QImage::Format_RGB32);
    m_image.fill(toQColor(m_background));
    if (!m_pictureSource.isEmpty())
        drawPicture();
    for (const Mark &mark : m_marks)
        draw(mark);
    m_image.setDevicePixelRatio(m_ratio);
}

void RetainedView::draw(const Mark &mark)
{
    const double r = m_ratio;
    const QColor colour = toQColor(mark.colour);
    // A stroke is one logical pixel wide, whole device pixels thick.
    const int thick = std::max(1, int(std::lround(r)));
    const int x1 = toDevicePixels(mark.x1, r), y1 = toDevicePixels(mark.y1, r);
    m_image.setDevicePixelRatio(1.0);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    switch (mark.kind) {
    case Mark::Point:
        painter.fillRect(x1, y1, thick, thick, colour);
        break;
    case Mark::Stroke: {
        const int x2 = toDevicePixels(mark.x2, r), y2 = toDevicePixels(mark.y2, r);
        if (x1 == x2 || y1 == y2) {
            // Both ends belong to the line, so a stroke drawn back over another
            // covers it whole.
            painter.fillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + thick,
                             std::abs(y2 - y1) + thick, colour);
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
        painter.setPen(colour);
        painter.scale(r, r);
        painter.setFont(mark.font);
        const QFontMetricsF metrics(mark.font, &m_image);
        painter.drawText(QPointF(x1 / r, y1 / r + metrics.ascent()), mark.text);
        break;
    }
    }
}

void RetainedView::addMark(Mark mark)
{
    m_marks.push_back(std::move(mark));
    if (m_ratio != currentRatio()) {
        rasterise();
    } else {
        draw(m_marks.back());
        m_image.setDevicePixelRatio(m_ratio);
    }
    update();
}

void RetainedView::setPicture(const QString &resource)
{
    m_pictureSource = resource;
    m_pictureShown = false;
    update();
}

// The pages' pictures are decoded when first shown, not while the program
// starts: most sessions never look at them.
void RetainedView::drawPicture()
{
    if (m_picture.isNull())
        m_picture = QImage(m_pictureSource).convertToFormat(QImage::Format_RGB32);
    m_image.setDevicePixelRatio(1.0);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // One picture pixel to one logical pixel.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size()) * m_ratio), m_picture);
    painter.end();
    m_image.setDevicePixelRatio(m_ratio);
    m_pictureShown = true;
}

void RetainedView::setDeviceOffset(QPointF offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    update();
}

void RetainedView::paintEvent(QPaintEvent *event)
{
    if (m_ratio != currentRatio()) {
        rasterise();
        if (onRatioChange)
            onRatioChange();
    }
    if (!m_pictureShown && !m_pictureSource.isEmpty())
        drawPicture();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPointF(m_offset.x() / m_ratio, m_offset.y() / m_ratio), m_image);
}

} // namespace toolkit
