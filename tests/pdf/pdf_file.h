#pragma once

// A scratch folder for PDF files and the checks every PDF test makes of them.

#include "pdf/cls_pdf_writer.h"
#include "support/scratch_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace despatchly::testing {

using pdf::clsPdfWriter;
using ::testing::HasSubstr;

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// A writer on a file of the test's own folder; `draw` runs between
// InitPDFFile and ClosePDFFile. The file's bytes come back.
class PdfFile : public ::testing::Test {
protected:
    std::string write(const std::function<void(clsPdfWriter&)>& setUp, const std::function<void(clsPdfWriter&)>& draw) {
        clsPdfWriter writer;
        setUp(writer);
        std::string name = (dir.path() / "out.pdf").string();
        writer.InitPDFFile(name);
        draw(writer);
        writer.ClosePDFFile();
        return readBytes(name);
    }
    std::string write(const std::function<void(clsPdfWriter&)>& draw) {
        return write([](clsPdfWriter&) {}, draw);
    }
    // The lines `draw` writes into the content stream of a document's only page.
    std::vector<std::string> pageLines(const std::function<void(clsPdfWriter&)>& draw) {
        const std::string file = write([&](clsPdfWriter& w) {
            w.BeginPage();
            draw(w);
            w.EndPage();
        });
        return streamLines(file, 6);
    }
    static void onePage(clsPdfWriter& w) {
        w.BeginPage();
        w.EndPage();
    }
    // The lines of one content stream: object `n`'s data.
    static std::vector<std::string> streamLines(const std::string& file, int n) {
        const std::size_t object = file.find("\r\n" + std::to_string(n) + " 0 obj\r\n");
        const std::size_t start = file.find("stream\r\n", object) + 8;
        const std::size_t end = file.find("endstream", start);
        std::vector<std::string> lines;
        for (std::size_t at = start; at < end;) {
            const std::size_t eol = file.find("\r\n", at);
            lines.push_back(file.substr(at, eol - at));
            at = eol + 2;
        }
        return lines;
    }

    TempDir dir;
};

// The cross-reference table as (object number, offset) and a check that each
// offset starts its object.
inline void expectCrossReferencesPointAtTheirObjects(const std::string& file) {
    const std::size_t xref = file.rfind("xref\r\n");
    ASSERT_NE(xref, std::string::npos);
    const std::size_t countEnd = file.find("\r\n", xref + 6);
    const int count = std::stoi(file.substr(xref + 8, countEnd - xref - 8));
    std::size_t at = countEnd + 2;
    EXPECT_EQ(file.substr(at, 20), "0000000000 65535 f\r\n");
    for (int n = 1; n < count; ++n) {
        at += 20;
        const std::string entry = file.substr(at, 20);
        ASSERT_TRUE(std::regex_match(entry, std::regex("[0-9]{10} 00000 n\r\n"))) << entry;
        const std::size_t offset = std::stoul(entry.substr(0, 10));
        EXPECT_EQ(file.compare(offset, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"), 0) << n;
    }
    EXPECT_THAT(file, HasSubstr("/Size " + std::to_string(count) + "\r"));
    EXPECT_THAT(file, HasSubstr("startxref\r" + std::to_string(xref) + "\r\n%%EOF\r\r\n"));
}

} // namespace despatchly::testing
