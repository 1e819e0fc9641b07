#include "common/database_failure.h"

#include "platform/ui/application.h"

namespace despatchly::common {

void TellDatabaseFailure(ui::Application& app, const std::exception& failure) {
    app.msgBox(failure.what(), ui::MsgIcon::Critical);
}

} // namespace despatchly::common
