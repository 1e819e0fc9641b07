#pragma once

// The two look-up windows the screens open to pick a value from a list.
// Calling protocol: set gLookupValue1 to gLookupValue3 to empty texts, call
// GridExecute, and use the values only when gLookupValue1 trimmed is not
// empty.
//
//   frmHelp3 help(app);
//   help.GridExecute(kBranchLookup, {gUserBranchCode}, "BranchCode", "BranchName", "",
//                    "Branch", "Code", "Name", "", "BranchMaster");

#include "common/lookup_window.h"
#include "platform/db/value.h"

#include <cstdint>
#include <string>

namespace despatchly::common {

// Columns 2600, 3000 and 1800 twips wide, each showing the result column its
// field names (a blank column for an empty name); menu-coloured.
class frmHelp3 final : public LookupWindow {
public:
    explicit frmHelp3(ui::Application& app);

    // `Query` with its parameters lists the candidates; `margfld1` to
    // `margfld3` name the result columns of list columns 1 to 3 (a table
    // prefix is allowed), `mArgHead1` to `mArgHead3` their headings. The
    // listing does not depend on `mArgTable`, the table the statement lists.
    void GridExecute(const std::string& Query, const db::Params& params, const std::string& margfld1,
                     const std::string& margfld2, const std::string& margfld3, const std::string& mArgCaption,
                     const std::string& mArgHead1, const std::string& mArgHead2, const std::string& mArgHead3,
                     const std::string& mArgTable);

private:
    void ArrangeColumns() override;
};

// The caller gives the column widths (twips); columns 2 and 3 are set only
// when their field is named, and column 3 keeps its heading as passed;
// light grey.
class FrmhelpNew final : public LookupWindow {
public:
    explicit FrmhelpNew(ui::Application& app);

    void GridExecute(const std::string& Query, const db::Params& params, const std::string& margfld1,
                     const std::string& margfld2, const std::string& margfld3, const std::string& mArgCaption,
                     const std::string& mArgHead1, const std::string& mArgHead2, const std::string& mArgHead3,
                     std::int16_t mCWidth1, std::int16_t mCWidth2, std::int16_t mCWidth3,
                     const std::string& mArgTable);

private:
    void ArrangeColumns() override;

    std::array<int, 3> widths_{};
};

} // namespace despatchly::common
