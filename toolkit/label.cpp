// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/label.h"

#include "toolkit/faults.h"
#include "toolkit/fonts.h"
#include "toolkit/qtcolour.h"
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
} // namespace

Label::Label(Container &parent, std::string name, const TwipRect &place, const Style &style,
             const std::string &caption)
    : Control(parent, std::move(name)), m_label(new QLabel(parent.clientArea())),
      m_font(style.font), m_autoSize(style.autoSize)
{
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(toQt(style.alignment));
    m_label->setFont(zoomedFont(*this, m_font));
    m_label->setAutoFillBackground(true);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Window, toQColor(style.background));
    palette.setColor(QPalette::WindowText, toQColor(style.foreground));
    // The greyed look of a disabled caption: grey letters with a white relief.
    palette.setColor(QPalette::Disabled, QPalette::Window, toQColor(style.background));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
    m_label->setPalette(palette);
    m_label->setEnabled(style.enabled);
    m_label->setText(QString::fromStdString(caption));
    attach(m_label, place);
    m_label->lower();
}

std::string Label::Caption() const
{
    return m_label->text().toStdString();
}

void Label::setCaption(const std::string &caption)
{
    faults::perform("Caption", Name());
    m_label->setText(QString::fromStdString(caption));
    placeWidget();
}

void Label::followZoom()
{
    m_label->setFont(zoomedFont(*this, m_font));
    placeWidget();
}

void Label::placeWidget()
{
    Control::placeWidget();
    if (m_autoSize) {
        fitCaption();
        m_label->resize(m_label->sizeHint());
    }
}

// Hinted letters of whole pixels do not grow with the font's size but by
// steps, each letter's advance rounded: at 150 % a caption came out three
// percent wider than 150 % of its width at 100 %, and the date ran into the
// panel's edge. A label sized to its caption keeps to its width at 100 % times the
// zoom, in a font a pixel or two smaller where it must.
void Label::fitCaption()
{
    QFont font = zoomedFont(*this, m_font);
    if (zoom() != 1.0) {
        const QString caption = m_label->text();
        const int room = int(std::lround(
            QFontMetrics(makeFont(m_font), m_label).horizontalAdvance(caption) * zoom()));
        while (font.pixelSize() > 1 &&
               QFontMetrics(font, m_label).horizontalAdvance(caption) > room)
            font.setPixelSize(font.pixelSize() - 1);
    }
    m_label->setFont(font);
}

} // namespace toolkit
