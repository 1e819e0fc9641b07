#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sys/settings_store.h"

namespace despatchly::gfx {

// A paper size in thousandths of a millimetre.
struct FormSize {
    long width = 0;
    long height = 0;

    double widthTwips() const { return width / 25400.0 * 1440.0; }
    double heightTwips() const { return height / 25400.0 * 1440.0; }
    friend bool operator==(const FormSize&, const FormSize&) = default;
};

struct FoundForm {
    int position = 0; // in the printer's list of forms, from 1
    FormSize size;
};

// The named paper forms each printer knows, kept in the settings store
// (one section per printer, forms in the order they were added), since the
// platform has no forms of its own. Forms are never changed once added.
class PaperForms {
public:
    static constexpr std::size_t kMaxNameLength = 31;

    explicit PaperForms(sys::SettingsStore store);

    // The form of that name (without regard to case) on that printer.
    std::optional<FoundForm> find(std::string_view printer, std::string_view name) const;
    // False when the printer already has a form of that name, the name is
    // empty or longer than kMaxNameLength, the size is not positive, or the
    // store cannot be written.
    bool add(std::string_view printer, std::string_view name, FormSize size);
    std::vector<std::pair<std::string, FormSize>> forms(std::string_view printer) const;

private:
    sys::SettingsStore store_;
};

} // namespace despatchly::gfx
