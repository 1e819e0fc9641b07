/*
 * Builds the workbook files that the reader tests open. MinimalWorkbook returns the parts of a
 * one-sheet workbook as a map from member name to content, and WriteZip packs such a map into a
 * zip file with libzip. Keeping the two apart lets a test change or remove a part before it is
 * packed.
 */
#include "zip_fixture.h"

#include <zip.h>

#include <stdexcept>

namespace despatchly::office::testing {

// Replaces a file already at the path, and throws std::runtime_error when a step fails.
void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& members) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw std::runtime_error("cannot create the zip fixture");
    for (const auto& [name, content] : members) {
        // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
        // members must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            // libzip takes over the source only when zip_file_add succeeds, so after a failure it
            // is freed here. A null source is allowed.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name + " to the zip fixture");
        }
    }
    // The file is written at this point. A failed close leaves the archive open, and zip_discard
    // then releases it without writing.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write the zip fixture");
    }
}

// The one sheet is named OTC and is reached from _rels/.rels through the workbook part and its
// relationships.
std::map<std::string, std::string> MinimalWorkbook(const std::string& sheetXml,
                                                   const std::map<std::string, std::string>& extra) {
    std::map<std::string, std::string> members{
        {"_rels/.rels",
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
         R"(</Relationships>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
         R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
         R"(<sheets><sheet name="OTC" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
         R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
         R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
         R"(</Relationships>)"},
        {"xl/sharedStrings.xml",
         R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"></sst>)"},
        {"xl/styles.xml",
         R"(<?xml version="1.0"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
         R"(<cellXfs count="1"><xf numFmtId="0"/></cellXfs></styleSheet>)"},
        {"xl/worksheets/sheet1.xml", sheetXml},
    };
    // An extra member wins over a default of the same name: xl/styles.xml replaces the plain one,
    // while xl/sheets/two.xml is added and needs a relationship of its own to be found.
    for (const auto& [name, content] : extra)
        members[name] = content;
    return members;
}

} // namespace despatchly::office::testing
