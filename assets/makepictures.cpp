// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's pictures: the window icon, the Instructions page and the
// Company-information page, plus the icon at the sizes a desktop wants and as
// SVG. The PNGs are 24-bit RGB without alpha, at exactly the sizes the window's
// picture boxes are laid out for. Run it after changing the design and commit
// what it writes:
//
//     cmake --build <build dir> --target pictures
//
// The icon is kept as one list of shapes in a 64-unit square, each shape
// recorded once both as a QPainterPath and as SVG path data, so the PNGs and
// the SVG cannot drift apart.

#include "shell/pagetexts.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

const QColor Green(0, 192, 0);
const QColor LightGreen(192, 255, 192);
const QColor DarkGreen(0, 128, 0);
const QColor DeepGreen(0, 88, 0);
const QColor DarkRed(192, 0, 0);
const QColor Ink(24, 24, 24);

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "makepictures: %s\n", qPrintable(why));
    std::exit(EXIT_FAILURE);
}

class PathBuilder
{
public:
    void moveTo(QPointF p)
    {
        m_path.moveTo(p);
        m_svg << QStringLiteral("M") + point(p);
    }
    void lineTo(QPointF p)
    {
        m_path.lineTo(p);
        m_svg << QStringLiteral("L") + point(p);
    }
    void quadTo(QPointF c, QPointF p)
    {
        m_path.quadTo(c, p);
        m_svg << QStringLiteral("Q") + point(c) << point(p);
    }
    void cubicTo(QPointF c1, QPointF c2, QPointF p)
    {
        m_path.cubicTo(c1, c2, p);
        m_svg << QStringLiteral("C") + point(c1) << point(c2) << point(p);
    }
    void close()
    {
        m_path.closeSubpath();
        m_svg << QStringLiteral("Z");
    }
    const QPainterPath &path() const { return m_path; }
    QString svg() const { return m_svg.join(QLatin1Char(' ')); }

private:
    static QString point(QPointF p)
    {
        return QString::number(p.x(), 'f', 2) + QLatin1Char(',') + QString::number(p.y(), 'f', 2);
    }
    QPainterPath m_path;
    QStringList m_svg;
};

struct Shape {
    QPainterPath path;
    QString svg;
    QColor fill;   // invalid: not filled
    QColor stroke; // invalid: not stroked
    double width;  // stroke width in icon units
    int smallest;  // left out of icons smaller than this many pixels
};

constexpr double IconUnits = 64.0;

// The dish is drawn in its own frame, axis along +x from the vertex at the
// origin, and turned so that it looks up to the right.
struct DishFrame {
    QPointF vertex{25.0, 35.0};
    double turn = -40.0; // degrees, counter-clockwise on screen

    QPointF operator()(double x, double y) const
    {
        const double a = turn * M_PI / 180.0;
        return vertex +
               QPointF(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a));
    }
};

// A quarter ellipse is a cubic with its handles at 0.5523 of the radii; the
// frame is affine, so turning the control points turns the curve exactly.
void ellipse(PathBuilder &b, const DishFrame &f, double cx, double cy, double rx, double ry)
{
    const double k = 0.5523;
    b.moveTo(f(cx + rx, cy));
    b.cubicTo(f(cx + rx, cy + k * ry), f(cx + k * rx, cy + ry), f(cx, cy + ry));
    b.cubicTo(f(cx - k * rx, cy + ry), f(cx - rx, cy + k * ry), f(cx - rx, cy));
    b.cubicTo(f(cx - rx, cy - k * ry), f(cx - k * rx, cy - ry), f(cx, cy - ry));
    b.cubicTo(f(cx + k * rx, cy - ry), f(cx + rx, cy - k * ry), f(cx + rx, cy));
    b.close();
}

std::vector<Shape> dishShapes()
{
    const DishFrame f;
    const double radius = 22.0, depth = 13.0, feed = 26.0;
    std::vector<Shape> shapes;
    auto add = [&](const PathBuilder &b, QColor fill, QColor stroke, double width, int smallest) {
        shapes.push_back({b.path(), b.svg(), fill, stroke, width, smallest});
    };

    // The pedestal and its foot stand behind the dish.
    PathBuilder post;
    const QPointF neck = f(2.0, 0.0);
    post.moveTo({neck.x() - 2.6, neck.y()});
    post.lineTo({neck.x() + 2.6, neck.y()});
    post.lineTo({neck.x() + 3.2, 53.0});
    post.lineTo({neck.x() - 3.2, 53.0});
    post.close();
    add(post, DeepGreen, {}, 0, 0);
    PathBuilder foot;
    foot.moveTo({neck.x() - 12.0, 60.0});
    foot.lineTo({neck.x() - 6.0, 52.0});
    foot.lineTo({neck.x() + 6.0, 52.0});
    foot.lineTo({neck.x() + 12.0, 60.0});
    foot.close();
    add(foot, DeepGreen, {}, 0, 0);

    // A quadratic through the rim's ends with its control point at minus the
    // depth is the parabola itself, with its vertex at the origin.
    PathBuilder bowl;
    bowl.moveTo(f(depth, -radius));
    bowl.quadTo(f(-depth, 0.0), f(depth, radius));
    bowl.close();
    add(bowl, LightGreen, DeepGreen, 1.6, 0);

    PathBuilder face;
    ellipse(face, f, depth, 0.0, 4.5, radius);
    add(face, Qt::white, DeepGreen, 1.6, 24);

    PathBuilder boom;
    boom.moveTo(f(depth - 4.0, 0.0));
    boom.lineTo(f(feed, 0.0));
    add(boom, {}, DeepGreen, 2.2, 0);

    PathBuilder horn;
    ellipse(horn, f, feed, 0.0, 3.4, 3.4);
    add(horn, DarkRed, DeepGreen, 1.2, 0);

    // Two wavefronts leaving along the axis.
    for (double r : {9.0, 16.0}) {
        PathBuilder wave;
        const double half = 32.0 * M_PI / 180.0, h = std::tan(half / 2.0) * 4.0 / 3.0;
        const double x0 = feed + r * std::cos(half), y0 = r * std::sin(half);
        wave.moveTo(f(x0, -y0));
        wave.cubicTo(f(x0 + h * y0, -y0 + h * (x0 - feed)), f(x0 + h * y0, y0 - h * (x0 - feed)),
                     f(x0, y0));
        add(wave, {}, Qt::white, 2.6, 32);
    }
    return shapes;
}

// Paints the motif into the square (0,0)-(size,size) of the painter's frame.
// Thin outlines are kept at least one pixel wide so the small icons stay crisp.
void paintDish(QPainter &p, double size, int pixels)
{
    p.save();
    p.scale(size / IconUnits, size / IconUnits);
    const double pixel = IconUnits / pixels;
    for (const Shape &s : dishShapes()) {
        if (pixels < s.smallest)
            continue;
        p.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
        if (s.stroke.isValid()) {
            QPen pen(s.stroke, std::max(s.width, pixel));
            pen.setJoinStyle(Qt::RoundJoin);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.drawPath(s.path);
    }
    p.restore();
}

QImage icon(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(Green);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintDish(p, pixels, pixels);
    return image;
}

QString iconSvg()
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" "
                                 "height=\"64\" viewBox=\"0 0 64 64\">\n"
                                 "  <title>Dravicon</title>\n");
    svg += QStringLiteral("  <rect width=\"64\" height=\"64\" fill=\"%1\" stroke=\"none\"/>\n")
               .arg(Green.name());
    for (const Shape &s : dishShapes()) {
        svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\"")
                   .arg(s.svg, s.fill.isValid() ? s.fill.name() : QStringLiteral("none"));
        if (s.stroke.isValid())
            svg += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\" "
                                  "stroke-linecap=\"round\"")
                       .arg(s.stroke.name())
                       .arg(s.width);
        else
            svg += QStringLiteral(" stroke=\"none\"");
        svg += QStringLiteral("/>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

QFont font(const char *family, int pixels, bool bold = false, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    if (!QFontInfo(f).exactMatch())
        fail(QStringLiteral("the font \"%1\" is not installed").arg(QLatin1String(family)));
    return f;
}

// Draws one line of text with its baseline at y, from left or centred on
// centre, and refuses a line that would not fit between the margins given.
void line(QPainter &p, const QString &text, double centreOrLeft, double y, bool centred,
          double widest)
{
    const double width = QFontMetricsF(p.font()).horizontalAdvance(text);
    if (width > widest)
        fail(QStringLiteral("\"%1\" is %2 px wide, more than %3").arg(text).arg(width).arg(widest));
    p.drawText(QPointF(centred ? centreOrLeft - width / 2.0 : centreOrLeft, y), text);
}

// Black serif text on white, centred lines. The box shows all of it but a
// pixel at the right and bottom edges, so the text keeps a margin on all sides.
template <std::size_t N> QStringList linesOf(const char *const (&texts)[N])
{
    QStringList lines;
    for (const char *text : texts)
        lines << QString::fromUtf8(text);
    return lines;
}

QImage instructions()
{
    QImage image(430, 277, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const double centre = 214.0, widest = 400.0;

    p.setFont(font("Liberation Serif", 24, true));
    line(p, QString::fromUtf8(pagetexts::InstructionsTitle), centre, 38, true, widest);
    p.fillRect(QRectF(centre - 60, 49, 120, 1), Qt::black);

    const QStringList upper = linesOf(pagetexts::InstructionsUpper);
    const QStringList lower = linesOf(pagetexts::InstructionsLower);
    p.setFont(font("Liberation Serif", 15));
    const double step = 18.0;
    double y = 80.0;
    for (const QString &text : upper) {
        line(p, text, centre, y, true, widest);
        y += step;
    }
    y += 14.0;
    for (const QString &text : lower) {
        line(p, text, centre, y, true, widest);
        y += step;
    }
    if (y - step + 6 > image.height() - 6)
        fail(QStringLiteral("the instructions run off the bottom"));
    return image;
}

// The box shows the left 462 pixels only: the name, products and contact sit
// there, and only decoration and a secondary panel run on past that edge.
QImage company()
{
    QImage image(647, 449, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const double left = 28.0, shown = 450.0;

    // Header band: the maker's name with the dish motif, its waves running
    // on to the right-hand edge.
    const double band = 112.0;
    p.fillRect(QRectF(0, 0, image.width(), band), DeepGreen);
    p.fillRect(QRectF(0, band, image.width(), 4), Green);
    p.save();
    p.setClipRect(QRectF(0, 0, image.width(), band));
    p.setPen(QPen(QColor(0, 120, 0), 5));
    p.setBrush(Qt::NoBrush);
    const QPointF source(330, 44);
    for (int r = 40; r < 420; r += 28)
        p.drawArc(QRectF(source.x() - r, source.y() - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    p.restore();
    p.save();
    p.translate(292, 6);
    QPainterPath disc;
    disc.addEllipse(QRectF(0, 0, 100, 100));
    p.setClipPath(disc);
    p.fillRect(QRectF(0, 0, 100, 100), Green);
    paintDish(p, 100, 100);
    p.restore();

    p.setPen(Qt::white);
    p.setFont(font("Liberation Sans", 46, true, true));
    line(p, QString::fromUtf8(pagetexts::CompanyName), left - 2, 62, false, 250);
    p.setPen(LightGreen);
    p.setFont(font("Liberation Sans", 17, false, true));
    line(p, QString::fromUtf8(pagetexts::CompanyTrade), left, 90, false, 250);

    // Products.
    auto heading = [&](const QString &text, double y) {
        p.setPen(DarkGreen);
        p.setFont(font("Liberation Sans", 16, true));
        line(p, text, left, y, false, shown - left);
        p.fillRect(QRectF(left, y + 6, shown - left, 1), QColor(160, 210, 160));
    };
    heading(QString::fromUtf8(pagetexts::ProductsHeading), 148);
    const QStringList products = linesOf(pagetexts::Products);
    p.setFont(font("Liberation Sans", 14));
    double y = 174.0;
    for (const QString &text : products) {
        p.fillRect(QRectF(left + 2, y - 9, 6, 6), Green);
        p.setPen(Ink);
        line(p, text, left + 16, y, false, shown - left - 16);
        y += 21.0;
    }

    // Contact details.
    heading(QString::fromUtf8(pagetexts::ContactHeading), 298);
    QStringList labels, values;
    for (const pagetexts::ContactLine &contact : pagetexts::Contact) {
        labels << QString::fromUtf8(contact.label);
        values << QString::fromUtf8(contact.value);
    }
    y = 324.0;
    for (int i = 0; i < labels.size(); ++i) {
        p.setFont(font("Liberation Sans", 14));
        p.setPen(QColor(96, 96, 96));
        line(p, labels[i], left, y, false, 100);
        p.setPen(Ink);
        p.setFont(font("Liberation Sans", 14, i == 0));
        line(p, values[i], left + 100, y, false, shown - left - 100);
        y += 20.0;
    }

    // Secondary panel past the box's edge: the bands the products cover.
    p.fillRect(QRectF(470, band + 4, image.width() - 470, image.height() - band - 4 - 34),
               QColor(236, 250, 236));
    p.setPen(DarkGreen);
    p.setFont(font("Liberation Sans", 14, true));
    line(p, QString::fromUtf8(pagetexts::BandsHeading), 490, 148, false, 150);
    const QStringList bands = linesOf(pagetexts::Bands);
    p.setPen(Ink);
    p.setFont(font("Liberation Sans", 13));
    y = 174.0;
    for (const QString &text : bands) {
        line(p, text, 490, y, false, 150);
        y += 20.0;
    }

    // Footer band.
    const double foot = image.height() - 34.0;
    p.fillRect(QRectF(0, foot, image.width(), 34), DarkGreen);
    p.setPen(Qt::white);
    p.setFont(font("Liberation Sans", 13, false, true));
    line(p, QString::fromUtf8(pagetexts::CompanyFooter), left, foot + 22, false, shown - left);
    return image;
}

void save(const QImage &image, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    // RGB888 has no alpha channel, so the PNG comes out as plain 24-bit RGB.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
    std::printf("%s\n", qPrintable(path));
}

void saveText(const QString &text, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    // A drawing tool: it needs fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures <assets directory>\n");
        return EXIT_FAILURE;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    if (!assets.exists() || !assets.mkpath(QStringLiteral("icons")))
        fail(QStringLiteral("no directory %1").arg(assets.path()));
    const QDir icons(assets.filePath(QStringLiteral("icons")));

    save(icon(32), assets, QStringLiteral("icon.png"));
    save(instructions(), assets, QStringLiteral("instructions.png"));
    save(company(), assets, QStringLiteral("company.png"));
    for (int size : {16, 32, 48, 64, 128, 256})
        save(icon(size), icons, QStringLiteral("dravicon-%1.png").arg(size));
    saveText(iconSvg(), icons, QStringLiteral("dravicon.svg"));
    return EXIT_SUCCESS;
}
