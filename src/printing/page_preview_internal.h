#pragma once

namespace despatchly::printing::detail {

// Positions come from sums of measured widths and heights; a sum that lands
// on a margin up to rounding is on it, so that the printer and the preview
// decide alike and an exact fit counts as exact.
inline constexpr double kSameInches = 1e-7;

inline bool exceeds(double value, double limit) { return value > limit + kSameInches; }
inline bool reaches(double value, double limit) { return value >= limit - kSameInches; }

// The vertical step of the rule lines, in inches.
inline constexpr double kRuleStep = 0.03;

// The measure texts of the page rules.
inline constexpr const char* kLineMeasureText = "TextString";
inline constexpr const char* kFooterMeasureText = "Sample Text";
inline constexpr int kFooterFontSize = 10;

} // namespace despatchly::printing::detail
