/*
 * Gives a grid its persisted state: defaults for a new grid, values from a property bag for a
 * saved one, and the way back into the bag, with one property table driving the three methods.
 */
#include <string>

#include "grid/cell_grid.h"

namespace despatchly::grid {

void CellGrid::InitProperties(const gfx::Font& ambientFont) {
    for (const PersistedProperty& p : PersistedProperties())
        if (p.assign) p.assign(*this, p.newDefault);
    Font_ = FontHeader_ = ambientFont;
    setFont(ambientFont);
    BaseFontBold = Font_.bold, BaseFontItalic = Font_.italic, BaseFontName = Font_.name;
    Surface.setFont(Font_);
    Redraw_ = PaintingOn = false;
    KeyInput_ = true;
    DefaultRowHeight = 0;
    ApplyThemeColor();
    setBackColor(static_cast<gfx::Color>(TranslateColor(BackColorBkg_)));
}

void CellGrid::ReadProperties(const PropertyBag& bag, bool userMode, const gfx::Font& ambientFont) {
    for (const PersistedProperty& p : PersistedProperties())
        if (p.assign) p.assign(*this, bag.read(p.key, p.missingDefault));
    Font_ = bag.readFont("Font", ambientFont);
    setFont(Font_);
    BaseFontBold = Font_.bold, BaseFontItalic = Font_.italic, BaseFontName = Font_.name;
    // A missing header font falls back on the grid font just read, so this has to follow the Font
    // read.
    FontHeader_ = bag.readFont("FontHeader", Font_);
    Surface.setFont(Font_);
    ApplyThemeColor();
    setBackColor(static_cast<gfx::Color>(TranslateColor(BackColorBkg_)));
    Clear();
    CalculateMetrics();
    DrawCaption();
    if (userMode) AttachWindow();
}

void CellGrid::WriteProperties(PropertyBag& bag) const {
    for (const PersistedProperty& p : PersistedProperties()) {
        if (!p.read) continue;
        const std::string value = p.read(*this);
        // The default handed over is the one ReadProperties falls back on, so both sides agree on
        // what a missing key means.
        if (p.alwaysWritten) bag.write(p.key, value);
        else bag.write(p.key, value, p.missingDefault);
    }
    bag.writeFont("Font", Font_);
    bag.writeFont("FontHeader", FontHeader_);
}

} // namespace despatchly::grid
