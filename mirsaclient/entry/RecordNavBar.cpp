#include "mirsaclient/entry/RecordNavBar.h"

#include "mirsaclient/resources/NavigationIds.h"
#include "mirsaclient/resources/NavigationTemplates.h"

namespace mirsa {

CRecordNavBar::CRecordNavBar(ui::Toolkit& toolkit) : ui::Dialog(toolkit, RecordNavBarTemplate()) {
  for (int id : {IDC_BAR_FIRST, IDC_BAR_PREVIOUS, IDC_BAR_NEXT, IDC_BAR_LAST, IDC_BAR_FIND}) {
    On(id, ui::Event::Click, [this, id] {
      if (handler_) handler_(id);
    });
  }
}

void CRecordNavBar::SetFlags(bool previousOff, bool nextOff, bool firstOff, bool lastOff) {
  previousOff_ = previousOff;
  nextOff_ = nextOff;
  firstOff_ = firstOff;
  lastOff_ = lastOff;
  UpdateCommandUI();
}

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

void CRecordNavBar::UpdateCommandUI() {
  EnableDlgItem(IDC_BAR_FIRST, !firstOff_);
  EnableDlgItem(IDC_BAR_PREVIOUS, !previousOff_);
  EnableDlgItem(IDC_BAR_NEXT, !nextOff_);
  EnableDlgItem(IDC_BAR_LAST, !lastOff_);
}

std::string RecordCounterText(std::size_t index, std::size_t count) {
  return "Record (" + std::to_string(index + 1) + ") of (" + std::to_string(count) + ")";
}

}  // namespace mirsa
