/*
 * Builds the dialog font: the application's default font set to 8 points.
 */
#include "ui/qt/DialogUnits.h"

#include <QApplication>

namespace ui::qt {

QFont DialogFont() {
  QFont font = QApplication::font();
  font.setPointSize(8);
  return font;
}

}  // namespace ui::qt
