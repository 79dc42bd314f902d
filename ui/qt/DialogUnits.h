#pragma once
// The dialog font, and the model's fixed mapping of dialog units to pixels (ui/DialogUnits.h)
// in Qt's types.

#include <QFont>
#include <QRect>
#include <QSize>

#include "ui/DialogUnits.h"
#include "ui/Types.h"

namespace ui::qt {

// The dialog font: the application's default sans-serif face at 8 points, the size the
// templates were laid out for (DejaVu Sans 8 where fonts-dejavu-core is installed).
QFont DialogFont();

inline QRect ToQRect(const Rect& r) {
  return QRect(r.x, r.y, r.width, r.height);
}

class DialogUnits {
 public:
  int x(int units) const { return PixelsX(units); }
  int y(int units) const { return PixelsY(units); }
  QRect ToPixels(const Rect& rect) const { return ToQRect(ui::ToPixels(rect)); }
  QSize ToPixels(const Size& size) const {
    const Size pixels = ui::ToPixels(size);
    return QSize(pixels.width, pixels.height);
  }
};

}  // namespace ui::qt
