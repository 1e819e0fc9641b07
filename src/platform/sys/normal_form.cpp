/*
 * Composes UTF-8 text to NFC through Qt's UTF-16 strings and answers mark queries from Qt's
 * character tables.
 */
#include "platform/sys/normal_form.h"

#include "platform/sys/utf8.h"

#include <QChar>
#include <QString>

namespace despatchly::sys {

std::string ComposedText(std::string_view text) {
    // QString::fromUtf8 would put U+FFFD for malformed bytes, so such text leaves here.
    if (!utf8Length(text))
        return std::string(text);
    const QString composed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                 .normalized(QString::NormalizationForm_C);
    const QByteArray bytes = composed.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool IsCombiningMark(char32_t c) { return QChar::isMark(c); }

} // namespace despatchly::sys
