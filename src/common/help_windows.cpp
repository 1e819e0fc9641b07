/*
 * Two variants of the look-up window that differ in how they set up their list columns. Each
 * GridExecute passes the query and three pairs of field and heading to the base class's Run, and
 * each ArrangeColumns override reads those arguments back to set the columns.
 */
#include "common/help_windows.h"

namespace despatchly::common {

namespace {

constexpr std::array<int, 3> kHelp3Widths{2600, 3000, 1800};
constexpr ui::Color kHelpNewBackground = gfx::rgb(224, 224, 224);

} // namespace

frmHelp3::frmHelp3(ui::Application& app) : LookupWindow(app, "frmHelp3", ui::colors::Menu) {}

void frmHelp3::GridExecute(const std::string& Query, const db::Params& params, const std::string& margfld1,
                           const std::string& margfld2, const std::string& margfld3, const std::string& mArgCaption,
                           const std::string& mArgHead1, const std::string& mArgHead2, const std::string& mArgHead3,
                           const std::string& /*mArgTable*/) {
    // The order of the pairs is the order of the list columns, and ArrangeColumns finds them again
    // by the indexes 0 to 2.
    Run({Query, params}, {{{margfld1, mArgHead1}, {margfld2, mArgHead2}, {margfld3, mArgHead3}}}, mArgCaption);
}

void frmHelp3::ArrangeColumns() {
    for (int i = 0; i < 3; ++i) SetListColumn(i, ResultColumn(i), kHelp3Widths[i], ListHeading(Argument(i).heading));
}

FrmhelpNew::FrmhelpNew(ui::Application& app) : LookupWindow(app, "FrmhelpNew", kHelpNewBackground) {}

void FrmhelpNew::GridExecute(const std::string& Query, const db::Params& params, const std::string& margfld1,
                             const std::string& margfld2, const std::string& margfld3,
                             const std::string& mArgCaption, const std::string& mArgHead1,
                             const std::string& mArgHead2, const std::string& mArgHead3, std::int16_t mCWidth1,
                             std::int16_t mCWidth2, std::int16_t mCWidth3, const std::string& /*mArgTable*/) {
    // The widths are stored before Run, so that ArrangeColumns finds those of this call and not of
    // an earlier one.
    widths_ = {mCWidth1, mCWidth2, mCWidth3};
    Run({Query, params}, {{{margfld1, mArgHead1}, {margfld2, mArgHead2}, {margfld3, mArgHead3}}}, mArgCaption);
}

void FrmhelpNew::ArrangeColumns() {
    for (int i = 0; i < 3; ++i) {
        // The first column takes its given width even without a field name. For the others an
        // empty name keeps the width the grid column has: with widths 1000, 2000, 500 and no third
        // field, the 500 is ignored.
        const bool named = i == 0 || !Argument(i).field.empty();
        const int width = named ? widths_[i] : Grid.column(i).width;
        // The first two headings go through ListHeading, the third is used as it is.
        std::string heading = i == 2 ? Argument(i).heading : ListHeading(Argument(i).heading);
        SetListColumn(i, ResultColumn(i), width, std::move(heading));
    }
}

} // namespace despatchly::common
