#pragma once

// The hostile texts pasted and typed into an entry screen's boxes, one
// screen per instantiation: nothing ends the program, the screen stays open,
// what it says is its own message rather than an engine's error text, and
// no half-written row is stored.
//
// A screen's case is a fixture (its station's) that gives:
//   static constexpr const char* kOrigin;  an origin the station knows
//   ui::headless::Driver driver;
//   void OnEntryBoxes(const std::function<void(const std::string&)>& box);
//       opens the screen by its menu command, takes it to where an entry is
//       keyed and calls `box` with the name of each box the operator keys
//       into there (the focus anywhere), then closes the screen;
//   long long HalfWritten();  the rows stored without what a row must hold.
// and instantiates the test with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Screen, HostileEntryTest, ::testing::Types<Case>);

#include "shell/program_end.h"
#include "support/hostile_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace despatchly::testing {

template <class Case>
class HostileEntryTest : public Case {};

TYPED_TEST_SUITE_P(HostileEntryTest);

TYPED_TEST_P(HostileEntryTest, HostileTextsNeitherEndTheProgramNorWriteHalfARow) {
    int boxes = 0;
    this->OnEntryBoxes([this, &boxes](const std::string& box) {
        ++boxes;
        for (const bool typed : {false, true}) {
            for (const std::string& text : HostileTexts(TypeParam::kOrigin)) {
                // A box that took a text as its valid entry is closed for the rest.
                if (!this->driver.control(box).isEnabledInContainer()) return;
                if (typed && !Typeable(text)) continue;
                SCOPED_TRACE(box + (typed ? " typed: " : " pasted: ") + text.substr(0, 40));
                if (typed) TypeAndEnter(this->driver, box, text);
                else PasteAndEnter(this->driver, box, text);
                ASSERT_FALSE(shell::ProgramEnded());
                ASSERT_NE(this->driver.app().activeForm(), nullptr) << "the screen is still open";
                for (const std::string& prompt : this->driver.prompts())
                    EXPECT_FALSE(IsRawErrorText(prompt)) << prompt;
                this->driver.clearMessages();
            }
        }
    });
    EXPECT_GT(boxes, 0);
    EXPECT_EQ(this->HalfWritten(), 0);
}

REGISTER_TYPED_TEST_SUITE_P(HostileEntryTest, HostileTextsNeitherEndTheProgramNorWriteHalfARow);

} // namespace despatchly::testing
