#pragma once
// Layouts of the record navigation bar (103), the find dialog (149) and the about box (100).

#include "ui/DialogTemplate.h"

namespace mirsa {

ui::DialogTemplate RecordNavBarTemplate();
ui::DialogTemplate FindTemplate();
ui::DialogTemplate AboutTemplate();

}  // namespace mirsa
