#pragma once

namespace despatchly::gfx {

// Fonts and painting need a Qt GUI application. The program makes its own
// before anything is drawn; a tool or test that has none gets an offscreen
// one here, made once and kept for the life of the process.
void ensureGuiApplication();

} // namespace despatchly::gfx
