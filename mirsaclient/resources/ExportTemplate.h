#pragma once

#include "ui/DialogTemplate.h"

namespace mirsa {

// Dialog 154, export.
ui::DialogTemplate ExportTemplate();

}  // namespace mirsa
