#pragma once

// The report station with the non-delivery register reached through its
// shared access object, a main-office installation working in January 2025,
// and actions put straight into the register.

#include <chrono>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "report_station.h"

namespace despatchly::testing {

struct NDAction {
    std::chrono::local_days day;
    std::string status = "Normal";
    std::string destination = "MADURAI";
    std::string branch{};
    int remainderNo = 0;
    std::string from[4] = {"SENDER", "", "", ""};
    std::string to[4] = {"RECEIVER", "", "", ""};
    std::string fDestination{};
    long long referenceNo = 0; // 0: the next one
    long long consignNo = 0;   // 0: 500000 + the reference
    // None for a booking date left empty.
    std::optional<std::chrono::local_days> booked = std::chrono::local_days{std::chrono::year{2025} / 1 / 10};
};

using ReportPages = std::vector<std::vector<std::string>>;

// The laser style's margin before every printed line.
inline const std::string kMargin = "  ";
// A text in a field of `width`: padded after it, or cut to its first
// characters; or padded before it.
inline std::string left(const std::string& text, int width) {
    return text.size() >= static_cast<std::size_t>(width) ? text.substr(0, static_cast<std::size_t>(width))
                                                          : text + blanks(width - static_cast<int>(text.size()));
}
inline std::string right(const std::string& text, int width) {
    return blanks(width - static_cast<int>(text.size())) + text;
}
// A line as a page shows it, without its trailing blanks.
inline std::string trimmed(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The daily report's menu item and form.
inline constexpr const char* kNDDailyItem = "MNU_NONDELIVERY_DAILY_REPORT";
inline constexpr const char* kNDDailyForm = "frmNDDailyReport";

class NDReportStation : public ReportStation {
public:
    NDReportStation();
    ~NDReportStation();

    void addAction(const NDAction& action);
    // `count` plain actions of a day.
    void addActions(std::chrono::local_days day, int count);
    // An empty register; references start again.
    void clearActions();

    // A city of the city master and a pending document of a day.
    void addCity(const std::string& code, const std::string& name);
    void addPendingDoc(std::chrono::local_days day, const std::string& branch, const std::string& origin,
                       long long consignNo);

    // Opens the screen of menu item `item` with `day` confirmed by Enter in
    // its date and runs `script`.
    void onDay(const std::string& item, const std::string& form, std::chrono::local_days day,
               const std::function<void()>& script);
    // Types `text` and Enter into a page box.
    void enterPage(const char* box, const std::string& text);
    // With the messages cleared and answered, Print, or Reprint with pages
    // 1 to 1 and the frame's Print.
    void clickPrint(bool range);
    // The last step told exactly this, in this message box.
    void expectTold(const std::string& prompt, ui::MsgIcon icon, const std::string& title) const;
    // The report's own pages of the last job: each begins with the two
    // empty lines before its "Page No:" line, whatever sheets it ran over.
    ReportPages reportPages() const;

private:
    long long nextReference_ = 100001;
    int nextPendingSerial_ = 1;
};

} // namespace despatchly::testing
