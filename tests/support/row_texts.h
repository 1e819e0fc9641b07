#pragma once

// Rows read back as texts, for tests that compare what a screen left in a
// table before and after, and test names made from a case's caption.

#include "platform/db/recordset.h"

#include <cctype>
#include <string>
#include <vector>

namespace despatchly::testing {

// The current row's fields joined by "|", a null as "NULL".
inline std::string RowText(const db::Recordset& row) {
    std::string text;
    for (std::size_t i = 0; i < row.fieldCount(); ++i)
        text += (i ? "|" : "") + (row.field(i).isNull() ? std::string("NULL") : row.field(i).asText());
    return text;
}

// Every row of the record set so.
inline std::vector<std::string> RowTexts(db::Recordset rows) {
    std::vector<std::string> texts;
    for (; !rows.eof(); rows.moveNext()) texts.push_back(RowText(rows));
    return texts;
}

// A caption as a test name: its letters and digits.
inline std::string TestNameOf(const char* caption) {
    std::string name;
    for (const char* c = caption; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

} // namespace despatchly::testing
