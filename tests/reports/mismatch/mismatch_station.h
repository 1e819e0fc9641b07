#pragma once

// A report station with the mismatch report screens registered and the
// registers they compare put straight into the monthly database: incoming
// manifest lines, run sheet lines, non-delivery actions, outgoing manifest
// lines and station cities.

#include "report_station.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::testing {

struct ManifestLine {
    std::string origin = "BLR";
    long long consignment = 0;
    std::string status = "OK";
    long long manifestNo = 11;
    std::string weight = "0.250";
    std::string remarks = "";
    std::string destination = "MAA";
};

struct RunsheetLine {
    std::string origin = "BLR";
    long long consignment = 0;
    std::optional<std::string> reason = std::nullopt;
    int runsheetNo = 501;
    std::string area = "A01";
};

struct NDAction {
    long long consignment = 0;
    std::string status = "Return";
    std::string destination = "BANGALORE";
    std::string branch = "ZNP";
    std::string reason = "DL";
    std::optional<int> remainderNo = std::nullopt;
    std::string forward = "";
    std::vector<std::string> from = {"SENDER", "", "MG ROAD", ""};
    std::vector<std::string> to = {"", "", "", ""};
};

class MismatchStation : public ReportStation {
public:
    MismatchStation();

    void manifestLine(std::chrono::local_days day, const ManifestLine& line);
    void runsheetLine(std::chrono::local_days day, const RunsheetLine& line);
    // Answers the action's reference number.
    long long ndAction(std::chrono::local_days day, const NDAction& action);
    void outgoing(std::chrono::local_days day, const std::string& origin, long long consignment,
                  const std::string& remarks);
    void city(const std::string& code, const std::string& name);

    // The PDF printer, with the station's paper forms, made the current one.
    void usePdfPrinter();
    // The text of the one PDF file printed, laid out at `characterWidth`
    // points a character, once qpdf has found the file sound.
    std::string pdfText(double characterWidth);

    // Clicks `button`, answering the one message `told` expects (prompt, icon
    // and title), or none.
    void clickTold(const std::string& button, const std::optional<ui::MessageBox>& told);

    static std::vector<std::string> Row(const ui::FlexGrid& grid, int row);

private:
    int nextSerial_ = 1;
    long long nextReference_ = 700001;
};

// A calendar day.
inline std::chrono::local_days Day(int y, unsigned m, unsigned d) {
    return std::chrono::local_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

} // namespace despatchly::testing
