#pragma once
// Dialog units to pixels: one fixed mapping for every window, in tests and real windows alike.
// The templates were laid out for a dialog font whose base units are 6 by 13 pixels, so one
// horizontal unit is 1.5 pixels (a quarter of 6) and one vertical unit 1.625 pixels (an eighth
// of 13). The entry form's 843 units are thus 1370 pixels, and its 500-pixel window scrolls over
// the 0..900 its rules use. These are logical pixels: under HiDPI scaling the renderer's device
// pixel ratio enlarges them, and the mapping (with the forms' pixel arithmetic) stays.

#include "ui/Types.h"

namespace ui {

inline constexpr int kBaseUnitWidth = 6;
inline constexpr int kBaseUnitHeight = 13;

// Rounds half away from zero, as the dialog manager's MulDiv does.
int PixelsX(int units);
int PixelsY(int units);
Rect ToPixels(const Rect& units);  // edges converted, so adjacent rectangles stay adjacent
Size ToPixels(const Size& units);

}  // namespace ui
