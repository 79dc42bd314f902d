#pragma once
// CFindDlg, dialog 149: asks for a bank reference number and runs the form's Find with it.

#include "ui/Dialog.h"

namespace mirsa {

class CApplicationForm;

class CFindDlg : public ui::Dialog {
 public:
  CFindDlg(ui::Toolkit& toolkit, CApplicationForm& form);

 private:
  CApplicationForm& form_;
};

}  // namespace mirsa
