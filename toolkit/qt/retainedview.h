// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt side of a picture box: a widget that keeps what the program drew on
// it as a list of marks and as an image rasterised from that list at the
// screen's device pixel ratio. Painting only copies the image; the list is
// replayed only when the ratio changes, so the box stays sharp on any screen
// without the program drawing anything again.
//
// Marks are taken at once and rasterised together, in the order they came,
// when the image is next looked at or shown: a scale's thousand strokes then
// cost one painter, not a thousand, and a page nobody opens costs no image.
// A box nothing is drawn on is only its background, and never makes one.
//
// The same list is replayed for a picture of the page: rasterised afresh at
// any ratio by the very code that draws the window's image, or through any
// painter as lines, squares and text, at its true size.

#include "toolkit/colour.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class QRectF;

namespace toolkit
{

// A mark is kept small and plain, a thousand to a scale; the letters and
// font of a text wait beside the list.
struct Mark {
    enum Kind { Point, Stroke, Text } kind;
    float x1, y1, x2, y2; // twips; a Text stands with its top-left at x1, y1
    Colour colour;
    std::uint32_t text = 0; // a Text's place among the view's texts
};

// How much of a text's ink lies within what the window shows.
enum class TextShown { Whole, Part, None };
TextShown textShown(const QRectF &visible, const QRectF &ink);

// The part of a text that lies within visible, as the outline of its
// letters: what is left of a text the window's clip cuts through.
void fillVisiblePart(QPainter &painter, QPointF baseline, const QString &text, const QFont &font,
                     const QColor &colour, const QRectF &visible);

class RetainedView : public QWidget
{
public:
    // Drawn at zoom, the zoom of the window it is in.
    RetainedView(QWidget *parent, Colour background, double widthTwips, double heightTwips,
                 double zoom);

    void addMark(const Mark &mark);
    void addText(float x, float y, Colour colour, const QString &text, const QFont &font);
    // A compiled-in picture, shown at its natural size from the top-left corner.
    void setPicture(const QString &resource);

    // Where the image starts inside the widget, in device pixels: strips at a
    // fractional place are drawn half a logical pixel on at ratio 2. At a
    // ratio like 1.5 the widget's corner itself may lie between two device
    // pixels; the offset then carries the same fraction, so that the image
    // lands on whole device pixels however Qt rounds that corner.
    void setDeviceOffset(QPointF offset);
    // Device pixels to a logical pixel at 100 %: the screen's ratio times the
    // window's zoom, what the image is rasterised at. screenRatio() is the
    // screen's alone.
    double ratio() const { return m_ratio; }
    double screenRatio() const { return m_screenRatio; }
    double currentRatio() const;

    // The window's zoom now: the image follows it at followRatio or the next
    // paint.
    void setZoom(double zoom) { m_zoom = zoom; }
    // The image redone at the window's zoom now, if it changed (and the
    // owner told, as for a new screen); the marks stay as they are.
    void followRatio();

    // Called when the screen's ratio changed and the image was redone, so the
    // owner can place the widget anew.
    std::function<void()> onRatioChange;

    // The image with every mark so far; its size in device pixels.
    const QImage &image() const;
    QSize imageSize() const { return imageSizeAt(m_ratio); }
    QSize imageSizeAt(double ratio) const;
    static long rasterisations();

    // Every mark drawn into a new image at any ratio, exactly as the window's
    // image is drawn at that ratio; the window's own image stays as it is.
    QImage rasterised(double ratio) const;
    // Every mark through painter, whose unit is a logical pixel with the
    // strip's top-left corner at 0, 0: what the window shows within visible,
    // as lines, squares and text in the strip's fonts, and nothing beyond.
    void replay(QPainter &painter, const QRectF &visible) const;

    struct Lettering {
        QString text;
        QFont font;
    };
    Colour background() const { return m_background; }
    const std::vector<Mark> &marks() const { return m_marks; }
    const Lettering &lettering(const Mark &text) const { return m_texts[text.text]; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rasterise();
    void placeAgain();
    QImage blankImage(double ratio) const;
    void drawMarks(QImage &image, double ratio, std::size_t from) const;
    void draw(const Mark &mark, QImage &image, double ratio, QPainter &painter) const;

    Colour m_background;
    double m_widthTwips;
    double m_heightTwips;
    double m_zoom;
    double m_ratio = 0.0;
    double m_screenRatio = 1.0;
    QPointF m_offset;
    QString m_pictureSource;
    std::vector<Mark> m_marks;
    std::vector<Lettering> m_texts;
    // The image is made when first needed and holds the first m_drawn marks.
    mutable QImage m_image;
    mutable QImage m_picture;
    mutable std::size_t m_drawn = 0;
};

} // namespace toolkit
