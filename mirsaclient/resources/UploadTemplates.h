#pragma once

#include "ui/DialogTemplate.h"

namespace mirsa {

// Dialog 140, the upload of the checked applications.
ui::DialogTemplate UploadTemplate();
// Dialog 150, the small progress window of the upload's opening.
ui::DialogTemplate ProgressTemplate();

}  // namespace mirsa
