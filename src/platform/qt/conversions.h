#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <string>

#include "platform/gfx/picture.h"
#include "platform/gfx/surface.h"
#include "platform/ui/control.h"

namespace despatchly::qtui {

inline QString toQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string fromQt(const QString& text) { return text.toStdString(); }

// 0x00BBGGRR as a Qt colour.
QColor toQColor(gfx::Color color);
// The installed face the model's font name stands for, at its size.
QFont toQFont(const gfx::Font& font);
QImage toQImage(const gfx::Picture& picture);
// The horizontal alignment of a text box's or a label's text.
inline Qt::Alignment toQt(ui::TextAlignment alignment) {
    return alignment == ui::TextAlignment::Right    ? Qt::AlignRight
           : alignment == ui::TextAlignment::Center ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
}

// A caption as a widget without access keys shows it: "&" marks dropped,
// "&&" shown as one "&".
QString withoutAccessMarks(const std::string& caption);

// Turns a file dialog filter as the screens write it ("Text files
// (*.txt)|*.txt|All files (*.*)|*.*") into Qt's form ("Text files (*.txt);;All
// files (*.*)"). A description is followed by its own patterns; a last
// description without patterns is dropped.
QString qtFileFilter(const std::string& filter);

} // namespace despatchly::qtui
