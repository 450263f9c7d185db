// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt/pagedrawing.h"

#include "toolkit/control.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/label.h"
#include "toolkit/picturebox.h"
#include "toolkit/qt/colour.h"
#include "toolkit/qt/widget.h"
#include "toolkit/qt/retainedview.h"
#include "toolkit/qt/sunkenframe.h"
#include "toolkit/twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

namespace toolkit
{

namespace
{
constexpr double LogicalDotsPerMeter = LogicalDpi / 0.0254;

QFont textFont()
{
    return makeFont(FontRequest{});
}

// The text beneath starts a line below the page and ends a line below its
// last line.
double heightBeneath(int lines)
{
    return (lines + 2) * QFontMetricsF(textFont()).lineSpacing();
}
} // namespace

PageDrawing::PageDrawing(const PictureBox &page, const QString &textBeneath) : m_page(page)
{
    m_lines = textBeneath.split(QLatin1Char('\n'));
    while (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

namespace
{
// Where a control stands at 100 %, in logical pixels, as the window places
// it there: a picture is the page at its true size whatever the zoom.
QRect actualPlace(const Control &control)
{
    const TwipRect &place = control.place();
    const PixelRect at =
        controlPlace({control.Left(), place.top, place.width, place.height}, ActualZoom);
    return QRect(at.left, at.top, at.width, at.height);
}

// A label that takes the size of its caption takes it in its font at 100 %.
QRect actualPlace(const Label &control, const QLabel &label)
{
    QRect place = actualPlace(control);
    if (control.autoSize())
        place.setSize(control.zoom() == ActualZoom
                          ? label.size()
                          : QFontMetrics(makeFont(control.font())).size(0, label.text()));
    return place;
}
} // namespace

QSizeF PageDrawing::pageSize() const
{
    return QSizeF(m_page.place().width, m_page.place().height) / TwipsPerPixel;
}

QSizeF PageDrawing::size() const
{
    return pageSize() + QSizeF(0, heightBeneath(int(m_lines.size())));
}

void PageDrawing::paint(QPainter &painter) const
{
    painter.fillRect(QRectF(QPointF(0, 0), size()), Qt::white);
    paintPage(painter, 0);
    paintTextBeneath(painter, pageSize().height());
}

QImage PageDrawing::raster(double ratio) const
{
    const QSize page = actualPlace(m_page).size();
    QImage image(qRound(page.width() * ratio),
                 qRound(page.height() * ratio) +
                     int(std::ceil(heightBeneath(int(m_lines.size())) * ratio)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(ratio);
    // 96 logical pixels an inch, so that a document sets the image at its
    // true size whatever the ratio.
    const int dotsPerMeter = qRound(LogicalDotsPerMeter * ratio);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    paintPage(painter, ratio);
    paintTextBeneath(painter, page.height());
    return image;
}

// A ratio of 0 draws at the true size in logical pixels, any other as the
// window shows the page at that ratio.
void PageDrawing::paintPage(QPainter &painter, double ratio) const
{
    const QWidget *frame = asWidget(m_page.widget());
    const RetainedView *view = retainedView(m_page);
    const QSizeF outer = ratio > 0 ? QSizeF(actualPlace(m_page).size()) : pageSize();
    const double room = frame == view ? 0 : SunkenFrame::Width;
    const QPointF inset(room, room);
    const QRectF client(inset, ratio > 0
                                   ? QSizeF(actualPlace(m_page).size()) - QSizeF(2 * room, 2 * room)
                                   : outer - QSizeF(2 * inset.x(), 2 * inset.y()));
    // Where the frame's bevel is narrower than its room, as at ratio 2, the
    // window shows the page's own colour inside the bevel of two device
    // pixels (SunkenFrame), and what lies behind the frame beyond it.
    if (const QWidget *behind = frame->parentWidget(); behind && frame != view) {
        painter.fillRect(QRectF(QPointF(0, 0), outer),
                         behind->palette().color(behind->backgroundRole()));
        if (ratio > 0) {
            painter.save();
            painter.scale(1 / ratio, 1 / ratio);
            const int w = qRound(outer.width() * ratio), h = qRound(outer.height() * ratio);
            if (w > 4 && h > 4)
                painter.fillRect(QRect(2, 2, w - 4, h - 4), toQColor(view->background()));
            painter.restore();
        }
    }
    // The window fills the page's own image size within its widget, which
    // at a ratio like 2 can leave a device pixel of the widget out.
    painter.fillRect(client & QRectF(inset, ratio > 0 ? QSizeF(view->imageSizeAt(ratio)) / ratio
                                                      : client.size()),
                     toQColor(view->background()));
    painter.save();
    painter.translate(client.topLeft());
    view->replay(painter, QRectF(QPointF(0, 0), client.size()));
    painter.restore();

    for (const QObject *child : view->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (!widget || widget->isWindow() || widget->isHidden())
            continue;
        const Control *control = controlBehind(m_page, widget);
        painter.save();
        painter.setClipRect(client);
        painter.translate(client.topLeft());
        const QRectF shown(QPointF(0, 0), client.size());
        if (const auto *strip = dynamic_cast<const PictureBox *>(control)) {
            paintStrip(painter, *strip, ratio, shown);
        } else if (const auto *label = dynamic_cast<const Label *>(control)) {
            paintLabel(painter, *label, *static_cast<const QLabel *>(widget), ratio, shown);
        }
        painter.restore();
    }

    QStyleOption option;
    option.initFrom(frame);
    if (ratio > 0) {
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
        SunkenFrame::paintBevel(
            painter, QSizeF(qRound(outer.width() * ratio), qRound(outer.height() * ratio)),
            option.palette);
        painter.restore();
    } else {
        SunkenFrame::paintBevel(painter, outer, option.palette);
    }
}

// shown is the part of the page the window shows, where the strip's or
// label's own place is measured from.
void PageDrawing::paintStrip(QPainter &painter, const PictureBox &strip, double ratio,
                             const QRectF &shown) const
{
    const TwipRect &place = strip.place();
    if (ratio > 0) {
        // Whole device pixels, where the window sets the strip's image.
        QImage image = retainedView(strip)->rasterised(ratio);
        image.setDevicePixelRatio(1.0);
        painter.scale(1 / ratio, 1 / ratio);
        painter.drawImage(
            QPoint(toDevicePixels(strip.Left(), ratio), toDevicePixels(place.top, ratio)), image);
        return;
    }
    const QPointF corner = QPointF(strip.Left(), place.top) / TwipsPerPixel;
    const QRectF own(0, 0, place.width / TwipsPerPixel, place.height / TwipsPerPixel);
    painter.translate(corner);
    painter.setClipRect(own, Qt::IntersectClip);
    retainedView(strip)->replay(painter, own & shown.translated(-corner));
}

// As the label paints itself: its background, and its caption by the style,
// greyed when it is disabled, at its place and in its font at 100 %. On
// paper a caption the label's own edges cut keeps only what the window
// shows of it: the rest would stay in an SVG and in a PDF's text layer.
void PageDrawing::paintLabel(QPainter &painter, const Label &control, const QLabel &label,
                             double ratio, const QRectF &shown) const
{
    const QRect place = actualPlace(control, label);
    painter.translate(place.topLeft());
    const QRect own(QPoint(0, 0), place.size());
    painter.setClipRect(own, Qt::IntersectClip);
    QStyleOption option;
    option.initFrom(&label);
    // The separator's bar is wider than the page: an SVG would keep the rest.
    const QRectF visible = QRectF(own) & shown.translated(-QPointF(place.topLeft()));
    if (label.autoFillBackground())
        painter.fillRect(visible, option.palette.color(label.backgroundRole()));
    const QFont font = makeFont(control.font());
    painter.setFont(font);
    const int alignment = int(QStyle::visualAlignment(label.layoutDirection(), label.alignment()));
    // Where the style sets the caption, and the letters' ink from there.
    const QFontMetricsF metrics(font);
    const QRectF text = label.style()->itemTextRect(QFontMetrics(font), own, alignment,
                                                    label.isEnabled(), label.text());
    const QPointF baseline = text.topLeft() + QPointF(0, metrics.ascent());
    const QRectF ink = metrics.tightBoundingRect(label.text()).translated(baseline);
    const TextShown inView = textShown(visible, ink);
    if (ratio > 0 || inView == TextShown::Whole) {
        label.style()->drawItemText(&painter, own, alignment, option.palette, label.isEnabled(),
                                    label.text(), label.foregroundRole());
    } else if (inView == TextShown::Part) {
        fillVisiblePart(
            painter, baseline, label.text(), font,
            option.palette.color(label.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 label.foregroundRole()),
            visible);
    }
}

void PageDrawing::paintTextBeneath(QPainter &painter, double top) const
{
    const QFont font = textFont();
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    double baseline = top + metrics.lineSpacing() + metrics.ascent();
    for (const QString &line : m_lines) {
        painter.drawText(QPointF(0, baseline), line);
        baseline += metrics.lineSpacing();
    }
    painter.restore();
}

} // namespace toolkit
