#pragma once

// The picture "BackScreen.jpg" of the program folder as a screen's
// background, when it is there; the screen works as well without it.

#include <filesystem>

namespace despatchly::ui {
class Form;
}

namespace despatchly::nondelivery {

void LoadBackScreen(ui::Form& form, const std::filesystem::path& programFolder);

} // namespace despatchly::nondelivery
