/*
 * Implements the record navigation bar. The four flags are only stored here; IsButtonEnabled turns
 * them into each arrow's enabled state whenever the frame asks. The counter is the text of the
 * bar's counter control. Showing and hiding go through the frame's handler when one has been set.
 */
#include "mirsaclient/entry/RecordNavBar.h"

#include "mirsaclient/resources/NavigationIds.h"
#include "mirsaclient/resources/NavigationTemplates.h"

namespace mirsa {

CRecordNavBar::CRecordNavBar(ui::Toolkit& toolkit) : ui::Dialog(toolkit, RecordNavBarTemplate()) {}

void CRecordNavBar::SetFlags(bool previousOff, bool nextOff, bool firstOff, bool lastOff) {
  previousOff_ = previousOff;
  nextOff_ = nextOff;
  firstOff_ = firstOff;
  lastOff_ = lastOff;
}

// With count 5 at the first record this gives Previous and First off and Next and Last on. With
// count 1, all four flags are off.
void CRecordNavBar::SetFlagsAtFirst(std::size_t count) {
  const bool single = count < 2;
  SetFlags(true, single, true, single);
}

void CRecordNavBar::SetFlagsAtLast(std::size_t count) {
  const bool single = count < 2;
  SetFlags(single, true, single, true);
}

void CRecordNavBar::SetCounter(std::string_view text) {
  SetDlgItemText(IDC_BAR_COUNTER, text);
}

const std::string& CRecordNavBar::counter() const {
  return control(IDC_BAR_COUNTER).text();
}

bool CRecordNavBar::IsButtonEnabled(int id) const {
  switch (id) {
    case IDC_BAR_FIRST:
      return !firstOff_;
    case IDC_BAR_PREVIOUS:
      return !previousOff_;
    case IDC_BAR_NEXT:
      return !nextOff_;
    case IDC_BAR_LAST:
      return !lastOff_;
    default:
      return true;
  }
}

void CRecordNavBar::ShowBar(bool show) {
  barShown_ = show;
  // barShown_ is recorded before either branch, so it follows the request even when a handler does
  // the docking.
  if (showHandler_) {
    showHandler_(show);
  } else if (show) {
    Show();
  } else {
    Hide();
  }
}

// index is zero-based: index 2 of count 5 gives "Record (3) of (5)".
std::string RecordCounterText(std::size_t index, std::size_t count) {
  return "Record (" + std::to_string(index + 1) + ") of (" + std::to_string(count) + ")";
}

}  // namespace mirsa
