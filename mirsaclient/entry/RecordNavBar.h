#pragma once
// CRecordNavBar, dialog bar 103: the main window's record navigation bar, docked at the top.
// Its four arrows are not enabled directly: the bar holds four flags, and the frame's command
// update (when idle) enables each arrow exactly when its flag is clear. Its buttons are
// commands of the main window, which passes them to the open form.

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

  // Whether the bar's command `id` is enabled: an arrow while its flag is clear, Find always.
  bool IsButtonEnabled(int id) const;

  void SetCounter(std::string_view text);
  const std::string& counter() const;

  // Shows or hides the bar: docked in the frame that set the show handler, else on its own.
  void ShowBar(bool show);
  bool barShown() const { return barShown_; }
  void SetShowHandler(std::function<void(bool)> handler) { showHandler_ = std::move(handler); }

 private:
  std::function<void(bool)> showHandler_;
  bool barShown_ = false;
  bool previousOff_ = false;
  bool nextOff_ = false;
  bool firstOff_ = false;
  bool lastOff_ = false;
};

// "Record (%d) of (%d)".
std::string RecordCounterText(std::size_t index, std::size_t count);

}  // namespace mirsa
