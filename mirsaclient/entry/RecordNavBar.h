#pragma once
// CRecordNavBar, dialog bar 103: the main window's record navigation bar. Its four arrows are
// not enabled directly: the bar holds four flags and the command-update rule enables each arrow
// exactly when its flag is clear. Its buttons are passed to the open form by the main window.

#include <functional>
#include <string_view>

#include "ui/Dialog.h"

namespace mirsa {

class CRecordNavBar : public ui::Dialog {
 public:
  explicit CRecordNavBar(ui::Toolkit& toolkit);

  bool previousOff() const { return previousOff_; }
  bool nextOff() const { return nextOff_; }
  bool firstOff() const { return firstOff_; }
  bool lastOff() const { return lastOff_; }
  void SetFlags(bool previousOff, bool nextOff, bool firstOff, bool lastOff);
  void SetAllFlags(bool off) { SetFlags(off, off, off, off); }
  // The flags of a list of `count` records at `index`, as First, Last, Next and Previous set
  // them at an end: all four off for a single record.
  void SetFlagsAtFirst(std::size_t count);
  void SetFlagsAtLast(std::size_t count);

  void SetCounter(std::string_view text);
  const std::string& counter() const;

  // The framework's command-update of the arrows (run when the bar is refreshed).
  void UpdateCommandUI();

  // Where the bar's buttons go (the main window's view).
  void SetCommandHandler(std::function<void(int)> handler) { handler_ = std::move(handler); }

 private:
  std::function<void(int)> handler_;
  bool previousOff_ = false;
  bool nextOff_ = false;
  bool firstOff_ = false;
  bool lastOff_ = false;
};

// "Record (%d) of (%d)".
std::string RecordCounterText(std::size_t index, std::size_t count);

}  // namespace mirsa
