/*
 * Converts dialog-template units to pixels with fixed base units, rounding each result to the
 * nearest pixel, and converts a rectangle by converting its edges and then subtracting them.
 */
#include "ui/DialogUnits.h"

namespace ui {
namespace {

int Scale(int units, int base, int divisor) {
  const long product = static_cast<long>(units) * base;
  const long half = divisor / 2;
  // PixelsX(3) gives (18 + 2) / 4 = 5, so 4.5 rounds up. PixelsX(-3) gives (-18 - 2) / 4 = -5,
  // because integer division truncates toward zero.
  return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}

}  // namespace

int PixelsX(int units) {
  return Scale(units, kBaseUnitWidth, 4);
}

int PixelsY(int units) {
  return Scale(units, kBaseUnitHeight, 8);
}

Rect ToPixels(const Rect& units) {
  const int left = PixelsX(units.x);
  const int top = PixelsY(units.y);
  return Rect{left, top, PixelsX(units.x + units.width) - left,
              PixelsY(units.y + units.height) - top};
}

Size ToPixels(const Size& units) {
  return Size{PixelsX(units.width), PixelsY(units.height)};
}

}  // namespace ui
