#pragma once

// How a failure of the database server, or of the way to it, is told: one
// message box, the same on every screen.

#include <exception>

namespace despatchly::ui {
class Application;
}

namespace despatchly::common {

// The failure's own text (what became of the work and what to do next), with
// the critical icon, under the program's title, as every message that names
// no title of its own.
void TellDatabaseFailure(ui::Application& app, const std::exception& failure);

} // namespace despatchly::common
