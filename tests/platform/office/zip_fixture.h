#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace despatchly::office::testing {

// Writes a zip archive holding the given members (name → content), so a test
// can hand the reader workbooks in the shapes other programs write.
void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& members);

// The members of a minimal workbook with one sheet whose sheet XML is
// sheetXml; extra members are added or replace the defaults.
std::map<std::string, std::string> MinimalWorkbook(const std::string& sheetXml,
                                                   const std::map<std::string, std::string>& extra = {});

} // namespace despatchly::office::testing
