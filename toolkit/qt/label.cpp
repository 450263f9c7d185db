// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/label.h"

#include "toolkit/faults.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/colour.h"
#include "toolkit/qt/widget.h"
#include "toolkit/twips.h"

#include <QFontMetrics>
#include <QLabel>

#include <cmath>

namespace toolkit
{

namespace
{
Qt::Alignment toQt(Label::Alignment alignment)
{
    switch (alignment) {
    case Label::Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Label::Alignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Label::Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QLabel *labelOf(const Label &control)
{
    return static_cast<QLabel *>(asWidget(control.widget()));
}
} // namespace

Label::Label(Container &parent, std::string name, const TwipRect &place, const Style &style,
             const std::string &caption)
    : Control(parent, std::move(name)), m_font(style.font), m_autoSize(style.autoSize)
{
    auto *label = new QLabel(asWidget(parent.clientArea()));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(toQt(style.alignment));
    label->setFont(zoomedFont(*this, m_font));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, toQColor(style.background));
    palette.setColor(QPalette::WindowText, toQColor(style.foreground));
    // The greyed look of a disabled caption: grey letters with a white relief.
    palette.setColor(QPalette::Disabled, QPalette::Window, toQColor(style.background));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
    label->setPalette(palette);
    label->setEnabled(style.enabled);
    label->setText(QString::fromStdString(caption));
    attach(asHandle(label), place);
    label->lower();
}

std::string Label::Caption() const
{
    return labelOf(*this)->text().toStdString();
}

void Label::setCaption(const std::string &caption)
{
    faults::perform("Caption", Name());
    labelOf(*this)->setText(QString::fromStdString(caption));
    placeWidget();
}

void Label::followZoom()
{
    labelOf(*this)->setFont(zoomedFont(*this, m_font));
    placeWidget();
}

void Label::placeWidget()
{
    Control::placeWidget();
    if (m_autoSize) {
        fitCaption();
        QLabel *label = labelOf(*this);
        label->resize(label->sizeHint());
    }
}

// Hinted letters of whole pixels do not grow with the font's size but by
// steps, each letter's advance rounded: at 150 % a caption came out three
// percent wider than 150 % of its width at 100 %, and the date ran into the
// panel's edge. A label sized to its caption keeps to its width at 100 % times the
// zoom, in a font a pixel or two smaller where it must.
void Label::fitCaption()
{
    QLabel *label = labelOf(*this);
    QFont font = zoomedFont(*this, m_font);
    if (zoom() != 1.0) {
        const QString caption = label->text();
        const int room = int(
            std::lround(QFontMetrics(makeFont(m_font), label).horizontalAdvance(caption) * zoom()));
        while (font.pixelSize() > 1 && QFontMetrics(font, label).horizontalAdvance(caption) > room)
            font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
}

} // namespace toolkit
