#pragma once
// CAboutDlg, dialog 100: the product line, the picture of bitmap 161 and OK.

#include "ui/Dialog.h"

namespace mirsa {

class CAboutDlg : public ui::Dialog {
 public:
  explicit CAboutDlg(ui::Toolkit& toolkit);

 protected:
  bool OnInitDialog() override;
};

}  // namespace mirsa
