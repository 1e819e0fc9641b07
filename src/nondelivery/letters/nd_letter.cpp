// The letter itself: its values from the register row and the masters, and
// its statements, fonts, bold switches and downward steps.

#include "nondelivery/letters/nd_letter_layout.h"

#include <array>
#include <cstdio>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/cls_master.h"
#include "platform/ui/error.h"
#include "platform/ui/text.h"

namespace despatchly::nondelivery::letters {

using printing::Blanks;
using printing::LeftField;
using printing::TextPrint;

namespace {

// Titles and body lines centre on 40 characters in both printer styles.
constexpr int kCentreWidth = 40;
constexpr int kRuleLength = 80;

constexpr const char* kCityCode = "SELECT CityCode FROM CityMaster WHERE CityName = ?";

// The error for a value the letter cannot do without; Needed throws it, and so does ValuesOf for a
// misroute row with no forward destination.
ui::UiError NullValue() { return ui::UiError(94, "Invalid use of Null"); }

// Guards the required columns. Those read straight through row.field, such as the remarks and the
// later address lines, do not stop the letter when null.
const db::Value& Needed(const db::Recordset& row, const char* column) {
    const db::Value& value = row.field(column);
    if (value.isNull()) throw NullValue();
    return value;
}

// Day 5 of month 3 gives "05-Mar-" or "05-03-" before the four-digit year. Either form is at most
// 11 characters for a valid date, which fits the buffer. With monthName, a month outside 1 to 12
// throws from at().
std::string DateText(const db::Value& value, bool monthName) {
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const db::DateTime date = value.asDateTime();
    char text[16];
    if (monthName)
        std::snprintf(text, sizeof text, "%02d-%s-%04d", date.day, kMonths.at(date.month - 1), date.year);
    else
        std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.day, date.month, date.year);
    return text;
}

// An unknown city gives an empty code, and the address line then reads "VKM/-" followed by the
// name.
std::string CityCodeOf(const std::string& cityName) {
    const db::Recordset city = common::gMainConnection->query(kCityCode, {cityName});
    return city.eof() ? std::string() : city.field(0).asText();
}

// No result and an empty result are treated alike: the letter prints with a blank reason.
std::string ReasonNameOf(const std::string& reasonCode) {
    const std::optional<db::Recordset> reason = gMaster().GetRecordInfo("Run_ReasonMaster", "", "ReasonCode", reasonCode);
    return reason && !reason->eof() ? reason->field("ReasonName").asText() : std::string();
}

// The letter's texts, already cut to their widths. They are gathered in full before printing
// begins, so the printing functions below need no database access.
struct LetterValues {
    std::string title, addresseeCode, forwardCode, phone, letterDate, consignNo, referenceNo, destination;
    std::array<std::string, 4> from, to;
    std::string bookingDate, remarks, reasonName;
};

// What the head of every letter shows: the phone, the reference number, the
// date and the addressee.
LetterValues HeadValuesOf(const db::Recordset& row) {
    // Title, forward code and the body's values stay empty here; ValuesOf or
    // PrintMisrouteHeadOfRow fills in what its letter uses.
    LetterValues v;
    v.addresseeCode = CityCodeOf(Needed(row, "Destination").asText());
    v.phone = printing::RightField(
        "Phone No :" + common::Trim(ui::substrChars(common::gMainBranchPhone, 0, 16)), 25);
    v.letterDate = DateText(Needed(row, "NDDate"), false);
    v.referenceNo = LeftField(Needed(row, "ReferenceNo").asText(), 10);
    // Read without a null test because the city code lookup above has already required this
    // column.
    v.destination = LeftField(row.field("Destination").asText(), 30);
    return v;
}

LetterValues ValuesOf(const db::Recordset& row, const std::string& status, const LetterForm& form) {
    LetterValues v = HeadValuesOf(row);
    // RemainderNo is required just for this status, so the other kinds print with it null. A
    // status matching none of the three leaves the title empty.
    if (status == "Remainder")
        v.title = "Non Delivery Remainder-" + LeftField(Needed(row, "RemainderNo").asText(), 3);
    else if (status == "Return")
        v.title = "Reason for Return Documents";
    else if (status == "Misroute")
        v.title = "Misroute Document";
    // The misroute text names the forward code three times, so a null is an error there. For other
    // kinds it leaves the code empty.
    const db::Value& forward = row.field("FDestination");
    if (forward.isNull() && status == "Misroute") throw NullValue();
    if (!forward.isNull()) v.forwardCode = CityCodeOf(forward.asText());
    if (form.forwardWidth > 0) v.forwardCode = LeftField(v.forwardCode, form.forwardWidth);
    v.consignNo = LeftField(Needed(row, "ConsignNo").asText(), form.consignWidth);
    // Column names are built from the index, FromAddr1 to FromAddr4 and likewise for ToAddr. The
    // first line of each address is required, the other three may be missing.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        v.from[i] = LeftField(i == 0 ? Needed(row, "FromAddr1").asText() : row.field("FromAddr" + n).asText(), 30);
        v.to[i] = LeftField(i == 0 ? Needed(row, "ToAddr1").asText() : row.field("ToAddr" + n).asText(), 30);
    }
    v.bookingDate = DateText(Needed(row, "BookingDate"), true);
    v.remarks = LeftField(row.field("Remarks1").asText() + " " + row.field("Remarks2").asText(), 65);
    v.reasonName = LeftField(ReasonNameOf(Needed(row, "ReasonCode").asText()), 30);
    return v;
}

void Centred(TextPrint& out, const std::string& text) {
    out.printCentred(ui::asciiUpper(text), kCentreWidth, printing::Centring::BlanksAfterMargin);
}

// Sets bold and fonts itself instead of relying on what came before, since PrintRows uses one
// TextPrint for a whole run of letters. It leaves the normal font selected.
void Heading(TextPrint& out, const LetterValues& v) {
    out.print();
    out.print();
    out.setBold(false);
    out.useTitleFont();
    Centred(out, common::gCompanyName);
    out.print();
    Centred(out, common::gCompanyCity);
    out.useNormalFont();
    out.print({Blanks(55), v.phone});
    out.print({"Ref. No : ", v.referenceNo});
}

// The reminder and return sentences are broken by hand into two printed lines. Any other status
// gets the title and no opening sentence.
void Opening(TextPrint& out, const LetterValues& v, const std::string& status) {
    out.print();
    out.useNormalFont();
    out.print({"The Branch Manager", Blanks(46), "Date: ", v.letterDate});
    out.gap(20);
    out.setBold(true);
    out.print({"VKM/", v.addresseeCode, "-", v.destination});
    out.setBold(true);
    out.useTitleFont();
    out.print();
    out.print();
    Centred(out, v.title);
    out.setBold(false);
    out.print();
    out.useNormalFont();
    if (status == "Remainder") {
        out.print({Blanks(7), "Your document having the following details has not been delivered by "});
        out.gap(40);
        out.print({"us due to the following reason."});
    } else if (status == "Return") {
        out.print({Blanks(7), "Your document having the following details has not been delivered and "});
        out.gap(40);
        out.print({"returned by us due to the following reason."});
    }
}

// The misroute letter's title and addressee, to "Dear sir," and the blank
// line after it.
void MisrouteAddress(TextPrint& out, const LetterValues& v) {
    // Ends with bold off and the normal font on, so both the single letter and the covering
    // letters can go on with plain body text.
    out.setBold(true);
    out.useTitleFont();
    Centred(out, v.title);
    out.setBold(false);
    out.print();
    out.useNormalFont();
    out.print({"To", Blanks(62), "Date: ", v.letterDate});
    out.print({Blanks(4), "The Manager"});
    out.gap(30);
    out.setBold(true);
    out.print({Blanks(4), "VKM/", v.addresseeCode, "-", v.destination});
    out.setBold(false);
    out.print();
    out.print();
    out.print({"Dear sir,"});
    out.print();
}

void MisrouteOpening(TextPrint& out, const LetterValues& v, const LetterForm& form) {
    // Keeps the line open, so bold codes and plain words share it. The piece printed without kOpen
    // closes the line; dropping that one would run the next sentence onto it.
    constexpr auto kOpen = gfx::LineEnd::No;
    MisrouteAddress(out, v);
    out.print({Blanks(9), "You have sent the below mentioned consignment to us instead of "});
    out.gap(40);
    out.setBold(true);
    out.print({"VKM/", v.forwardCode}, kOpen);
    out.setBold(false);
    out.print({". We have redirected the same to "}, kOpen);
    out.setBold(true);
    out.print({"VKM/", v.forwardCode}, kOpen);
    out.setBold(false);
    // The two choices must change together with the pair below: either "So you are requested" then
    // "to contact", or "So you are" then "requested to contact".
    out.print({form.requestedOnFirstLine ? ". So you are requested" : ". So you are "});
    out.gap(20);
    out.print({form.requestedOnFirstLine ? "to contact" : "requested to contact"}, kOpen);
    out.setBold(true);
    out.print({" VKM/", v.forwardCode}, kOpen);
    out.setBold(false);
    out.print({" for future correspondence."});
    out.print();
}

void ConsignmentLine(TextPrint& out, const LetterValues& v) {
    out.print();
    out.setBold(true);
    // The width of the number field decides where the booking date starts: 18 + 14 + 22 = 54
    // characters in with the default form, 52 with a width of 12.
    out.print({"Consignment No. : ", v.consignNo}, gfx::LineEnd::No);
    out.setBold(false);
    out.print({Blanks(22), "Booking Date : ", v.bookingDate});
}

void AddressBlock(TextPrint& out, const LetterValues& v) {
    out.print({printing::Rule(kRuleLength)});
    out.setBold(true);
    // "Consignee" starts 9 + 31 = 40 characters in, and the address lines below put their second
    // column at 30 + 10 = 40. A change to the field width in ValuesOf must be matched here.
    out.print({"Consignor", Blanks(31), "Consignee"});
    out.setBold(false);
    out.print({printing::Rule(kRuleLength)});
    for (std::size_t i = 0; i < 4; ++i) {
        out.print({v.from[i], Blanks(10), v.to[i]});
        // No gap follows the fourth line, so the rule comes directly under it.
        if (i < 3) out.gap(40);
    }
    out.print({printing::Rule(kRuleLength)});
}

void ReasonBlock(TextPrint& out, const LetterValues& v, const std::string& status) {
    out.print({"Reason  :"}, gfx::LineEnd::No);
    out.setBold(true);
    out.print({v.reasonName});
    out.setBold(false);
    out.gap(40);
    out.print({"Remarks :"}, gfx::LineEnd::No);
    out.print({v.remarks});
    out.print({printing::Rule(kRuleLength)});
    // Only a reminder goes on to ask for an answer; for the others the block ends at the rule.
    if (status != "Remainder") return;
    out.print();
    out.print({Blanks(7), "Please get back to us with the details in a day or two. Otherwise"});
    out.gap(40);
    out.print({"we will return back the above document."});
}

void Closing(TextPrint& out) {
    out.print();
    out.print();
    out.print({"Thanking You", Blanks(50), "Yours Faithfully,"});
    out.print();
    out.print();
}

} // namespace

printing::TextPrintStyle LetterStyle() { return printing::StationTextPrintStyle(); }

// Reads just the head's columns, so a row lacking a forward destination or booking date can still
// head a covering letter. The font size is left to the caller too.
void PrintMisrouteHeadOfRow(TextPrint& out, const db::Recordset& row) {
    LetterValues v = HeadValuesOf(row);
    v.title = "Misroute Document";
    Heading(out, v);
    MisrouteAddress(out, v);
}

void PrintLetterOfRow(TextPrint& out, const db::Recordset& row, const std::string& status, const LetterForm& form) {
    // Worked out before the first print call, so a missing value throws while nothing of this
    // letter has been sent.
    const LetterValues v = ValuesOf(row, status, form);
    // Every status other than "Misroute" takes the other branch, with the reason block in place of
    // the closing information line.
    const bool misroute = status == "Misroute";
    out.useLaserSize();
    Heading(out, v);
    if (misroute)
        MisrouteOpening(out, v, form);
    else
        Opening(out, v, status);
    ConsignmentLine(out, v);
    if (form.addressBlock) AddressBlock(out, v);
    if (misroute) {
        out.print();
        out.print();
        out.print({"This is for your kind information."});
    } else {
        ReasonBlock(out, v, status);
    }
    Closing(out);
    // Ending the job per letter keeps the finished letters of a run when a later row fails.
    out.endDoc();
}

} // namespace despatchly::nondelivery::letters
