#pragma once

// A scratch station for the cargo screens: the master screens' station
// with the cargo screens registered, and helpers that put a day's delivered
// parcel consignments, branch rates and register rows in place.

#include "../masters/master_station.h"
#include "support/print_file.h"

#include "platform/db/value.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace despatchly::testing {

// The day the cargo tests book, weigh and bill on, and the days of its month.
inline const db::DateTime kDay = db::DateTime::date(2025, 3, 5);
inline std::chrono::local_days march(int dayOfMonth) { return std::chrono::local_days{std::chrono::year{2025} / 3 / dayOfMonth}; }

// A report template that shows what it is sent: each section one line
// "NAME:{1}|{2}|...", as many places as `values`, and `blankLines` empty
// lines under it (to make pages fill sooner).
struct EchoSection {
    std::string name;
    int values = 0;
    int blankLines = 0;
    // The values after the first each on a line of its own, "|{n}".
    bool valuePerLine = false;
};
// Writes it as <gReportPath>/<name>.rtf.
void WriteEchoTemplate(const std::string& name, const std::vector<EchoSection>& sections);

class CargoStation : public MasterStation {
protected:
    // gReportPath a scratch "Reports" folder holding copies of the shipped
    // templates, gPrintFilePath a scratch "Prt" folder.
    CargoStation();

    // The print file of the last report-template print.
    PrintedPages printed() const;
    // The lines the recording printer's last job holds, one text.
    std::string lastJobText() const;

    // The screen the command opens modally, worked by `script`, closed after.
    void throughCommand(const std::string& command, const std::string& formName,
                        const std::function<void(ui::Form&)>& script);

    // On the open cargo invoice screen: View, the type, and the look-up's
    // first live invoice of that type loaded.
    void viewFirstInvoice(const char* type);

    void addBranch(const std::string& code, const std::string& name);
    void addRates(const std::string& branch, const std::string& type, double localDelivery, double localService,
                  double localTransport, double otherDelivery, double otherService, double otherTransport);
    // A run sheet of the branch's area on the date, its lines delivered
    // unless `reason` says otherwise.
    void addRunsheet(int runsheetNo, const db::DateTime& date, const std::string& branch, const std::string& area);
    void addDelivered(int runsheetNo, const db::DateTime& date, const std::string& origin, long long number,
                      const std::string& reason = "DE");
    // The consignment's line on an incoming parcel manifest.
    void addParcel(const std::string& origin, long long number, double weight);

    // The register rows of a branch and date, one text each:
    // "origin number weight ctype delivery service transport total status".
    std::vector<std::string> registerRows(const std::string& branch, const db::DateTime& date);

    static db::DateTime day(int y, int m, int d) { return db::DateTime::date(y, m, d); }

private:
    int serial_ = 0;
};

} // namespace despatchly::testing
