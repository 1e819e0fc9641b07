// The look-ups that list the rows beginning with what the user typed (the
// non-delivery screens' branch and reason lists, the return POD entry's
// branch and delivery area lists, the closing's reason list) take "%", "_"
// and the escape character as the characters they are, on both engines: a
// row beside the typed one that a wildcard would match is not listed.

#include "common/shared_state.h"
#include "nondelivery/pick_list_keys.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"
#include "pod/ret_pod_header.h"
#include "runsheet/closing/reason_list.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace despatchly {
namespace {

// Each row's name tells what it stands for; the rows a wildcard would add
// are named for it.
const char* const kAllNames[] = {"PERCENT AS TYPED", "ANY FOR PERCENT", "UNDERSCORE AS TYPED",
                                 "ONE FOR UNDERSCORE", "ESCAPE AS TYPED", "PERCENT AFTER ESCAPE"};

struct TypedLookup : ::testing::Test {
    testing::TestStation station;
    ui::Application app;
    ui::headless::Driver driver{app};
    ui::Form form{app, "frmTest"};
    ui::ListBox& list = form.add<ui::ListBox>("lstLookup");

    void SetUp() override {
        common::ResetSharedState();
        form.show();  // a list offered takes the focus
        common::gMainConnection = station.openMonth();
        common::gAdminConnection = station.openAdmin();
        const char* const rows[][2] = {{"Q%A", "PERCENT AS TYPED"},     {"QXA", "ANY FOR PERCENT"},
                                       {"Q_B", "UNDERSCORE AS TYPED"},  {"QYB", "ONE FOR UNDERSCORE"},
                                       {"Q!C", "ESCAPE AS TYPED"},      {"Q%C", "PERCENT AFTER ESCAPE"}};
        long long id = 900;
        for (const auto& [code, name] : rows) {
            common::gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)",
                                              {code, name});
            common::gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)",
                                             {code, name});
            common::gMainConnection->execute(
                "INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (?, 'ZNP', ?)",
                {++id, std::string(code) + " " + name});
        }
    }
    void TearDown() override {
        form.unload();
        common::ResetSharedState();
    }

    // The names of kAllNames the list shows, in their order there.
    std::vector<std::string> namesShown() const {
        std::vector<std::string> shown;
        for (const char* name : kAllNames)
            for (int i = 0; i < list.listCount(); ++i)
                if (list.list(i).find(name) != std::string::npos) {
                    shown.emplace_back(name);
                    break;
                }
        return shown;
    }
};

TEST_F(TypedLookup, PercentUnderscoreAndTheEscapeCharacterMatchOnlyThemselves) {
    using Fill = std::function<void(ui::ListBox&, const std::string& typed)>;
    const std::pair<const char*, Fill> lookups[] = {
        {"non-delivery branch list", [](ui::ListBox& l, const std::string& t) { nondelivery::FillBranchesLike(l, t); }},
        {"non-delivery reason list", [](ui::ListBox& l, const std::string& t) { nondelivery::FillReasonsLike(l, t); }},
        {"return POD branch list",
         [](ui::ListBox& l, const std::string& t) { pod::FillBranchList(l, *common::gAdminConnection, t); }},
        {"return POD delivery area list",
         [](ui::ListBox& l, const std::string& t) { pod::OfferAreaList(l, *common::gMainConnection, "ZNP", t); }},
        {"closing reason list", [](ui::ListBox& l, const std::string& t) { runsheet::FillReasonList(l, t); }},
    };
    struct Typed {
        const char* text;
        std::vector<std::string> shown;
    };
    const Typed typed[] = {
        {"Q%", {"PERCENT AS TYPED", "PERCENT AFTER ESCAPE"}},
        {"Q_", {"UNDERSCORE AS TYPED"}},
        {"Q!", {"ESCAPE AS TYPED"}},
        {"Q", {kAllNames, kAllNames + std::size(kAllNames)}},
    };
    for (const auto& [lookup, fill] : lookups) {
        for (const Typed& t : typed) {
            SCOPED_TRACE(std::string(lookup) + ", typed " + t.text);
            list.clear();
            fill(list, t.text);
            EXPECT_EQ(namesShown(), t.shown);
        }
    }
}

} // namespace
} // namespace despatchly
