// A box whose text filters a report or a list by the beginning of a column
// takes no more than the column holds: 50 001 letters pasted into it are cut
// to the column's width with the paste's notice, and the filter then finds
// what it finds, told in the screen's own words, alike on both engines; no
// engine's text reaches the user. Each such screen opened by its menu
// command on a main office's demo station.

#include "demo_station.h"

#include "app/demo_program.h"
#include "common/lookup_statement.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "shell/menu_commands.h"
#include "shell/program_end.h"
#include "support/hostile_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace despatchly::app {
namespace {

struct FilterBox {
    const char* name;
    const char* menuItem;
    const char* form;
    const char* box;
    const char* table;   // the column the box's text filters
    const char* column;
    std::function<void(ui::headless::Driver&)> filter;  // the filter run on the box's text
    std::vector<std::string> told;                      // what the filter tells
    const char* start = nullptr;                        // the button that opens the box, if any
    std::vector<std::string> toldAtPaste = {};          // after the paste's notice: a filter run as keys go
};

std::ostream& operator<<(std::ostream& os, const FilterBox& c) { return os << c.name; }

class LongFilters : public ::testing::TestWithParam<FilterBox> {
protected:
    void SetUp() override {
        ASSERT_EQ(SharedMainOffice().code, 0) << SharedMainOffice().err.str();
        program = std::make_unique<DemoProgram>("ADMIN", "DEMO123");
    }
    void TearDown() override {
        program.reset();
        shell::ResetProgramEnd();
    }
    std::unique_ptr<DemoProgram> program;
};

// Whether a prompt carries an engine's words rather than the station's.
bool EngineText(const std::string& prompt) {
    return testing::IsRawErrorText(prompt) || prompt.find("statement failed") != std::string::npos ||
           prompt.find("too complex") != std::string::npos;
}

constexpr const char* kPasteCut = "The pasted text is longer than this box takes";

TEST_P(LongFilters, FiftyThousandLettersPastedAreCutToTheColumnAndFindAlikeOnBothEngines) {
    const FilterBox& c = GetParam();
    ui::headless::Driver& d = program->driver();
    const int width = common::TextColumnWidth(c.table, c.column);
    bool shown = false;
    const auto onScreen = [&](ui::Form& form) {
        shown = true;
        auto& box = form.get<ui::TextBox>(c.box);
        EXPECT_GT(box.maxLength(), 0);
        EXPECT_LE(box.maxLength(), width);
        if (c.start) d.click(c.start);
        d.focus(c.box);
        d.clearMessages();
        d.app().setClipboardText(std::string(50001, 'A'));
        for (std::size_t i = 0; i <= c.toldAtPaste.size(); ++i) d.answerDefault();
        d.pressCtrl('V');
        std::vector<std::string> told = d.prompts();
        ASSERT_FALSE(told.empty());
        EXPECT_TRUE(told[0].starts_with(kPasteCut)) << told[0];
        EXPECT_EQ(std::vector<std::string>(told.begin() + 1, told.end()), c.toldAtPaste);
        for (const std::string& prompt : told) EXPECT_FALSE(EngineText(prompt)) << prompt;
        EXPECT_LE(ui::charCount(box.text()), std::size_t(width));
        d.clearMessages();
        for (std::size_t i = 0; i < c.told.size(); ++i) d.answerDefault();
        c.filter(d);
        ASSERT_FALSE(shell::ProgramEnded());
        for (const std::string& prompt : d.prompts()) EXPECT_FALSE(EngineText(prompt)) << prompt;
        EXPECT_EQ(d.prompts(), c.told);
        if (form.isLoaded()) form.unload();
    };
    d.onModal(c.form, onScreen);
    shell::RunMenuCommand(program->screens(), c.menuItem);
    if (ui::Form* beside = shown ? nullptr : program->app().findForm(c.form)) onScreen(*beside);
    EXPECT_TRUE(shown);
}

void EnterThen(ui::headless::Driver& d, const char* button) {
    d.press(ui::key::Return);
    if (button) d.click(button);
}

INSTANTIATE_TEST_SUITE_P(
    FilterBoxes, LongFilters,
    ::testing::Values(
        FilterBox{"dummy POD report by To Address", "mnuDummyPodReport", "frmDummyPodReport", "txtToAddress",
                  "DummyPOD", "ToAddress1", [](ui::headless::Driver& d) { EnterThen(d, "cmdShow"); },
                  {"Records Not Found"}},
        FilterBox{"non-delivery query by To Address", "MNU_NONDELIVERY_QUERY", "frmNDSearch", "txtToAddress",
                  "tab_NonDelivery", "ToAddr1", [](ui::headless::Driver& d) { d.click("cmdFind"); },
                  {"There is No Data."}, nullptr, {"There is No Data."}},
        FilterBox{"parcel weight edit by origin", "mnu_IncMF_WeightEdit", "frmIncMFWeightEdit", "txtOrigin",
                  "Run_HOTCManifest", "Origin", [](ui::headless::Driver& d) { EnterThen(d, nullptr); }, {}},
        FilterBox{"incoming misroute by destination", "mnu_MisrouteEntry", "frmIMF_Misroute_Entry", "txtCityCode",
                  "CityMaster", "CityCode", [](ui::headless::Driver& d) { EnterThen(d, nullptr); }, {}, "cmdNew"}),
    [](const ::testing::TestParamInfo<FilterBox>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

} // namespace
} // namespace despatchly::app
