#pragma once
// Dialog 150: the small modeless window that shows how far the upload dialog's opening has
// come (a bar and a status text).

#include <string_view>

#include "ui/Dialog.h"

namespace mirsa {

class CProgressDlg : public ui::Dialog {
 public:
  explicit CProgressDlg(ui::Toolkit& toolkit);
  ~CProgressDlg() override;

  // Shows the status text and moves the bar on by `amount`.
  void Step(std::string_view status, int amount);
  // Closes the window (again: nothing).
  void Close();

 protected:
  bool OnInitDialog() override;
};

}  // namespace mirsa
