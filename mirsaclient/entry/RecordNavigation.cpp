// Moving through the new-applications list: First, Previous, Next, Last and Find. The form
// keeps the list and moves by index; a move parses only the line it shows.
#include "mirsaclient/entry/ApplicationForm.h"
#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/entry/FindDlg.h"
#include "mirsaclient/entry/RecordNavBar.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "ui/TextCase.h"
#include "ui/Toolkit.h"

namespace mirsa {

std::string_view BankReferenceOf(std::string_view line) {
  for (int skip = 0; skip < 2; ++skip) {
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos) return {};
    line.remove_prefix(bar + 1);
  }
  return line.substr(0, line.find('|'));
}

void CApplicationForm::EnableRecordButtons(std::initializer_list<int> ids, bool enable) {
  for (int id : ids) EnableDlgItem(id, enable);
}

// The common start of the four moves. On Yes to the discard question the edit ends the way
// Cancel ends it (the current record shown again), so a move that cannot happen at an end of
// the list leaves that record shown, never a blank form.
bool CApplicationForm::StartMove() {
  if (mode_ == kModeAdd) return false;
  if (!editing()) return true;
  if (!Ask("This will discard changes in the current record. Proceed Anyway?",
           kCaptionTalvoSpacedClient, ui::Icon::Warning))
    return false;
  CancelEdit();
  return true;
}

void CApplicationForm::First() {
  if (!StartMove()) return;
  const std::size_t n = store_.size();
  index_ = 0;
  ShowLine(index_);
  bar_.SetFlags(true, false, true, false);
  ShowCounter(true, true);
  EnableRecordButtons({IDC_FIRST_RECORD, IDC_PREVIOUS_RECORD, IDC_OTHER_PROMOTERS}, false);
  EnableRecordButtons({IDC_NEXT_RECORD, IDC_LAST_RECORD, IDC_FIND}, n >= 2);
  SetFocus(IDC_SAVE);
}

void CApplicationForm::Last() {
  if (!StartMove()) return;
  const std::size_t n = store_.size();
  index_ = n - 1;
  ShowLine(index_);
  bar_.SetFlags(false, true, false, true);
  ShowCounter(true, true);
  EnableRecordButtons({IDC_NEXT_RECORD, IDC_LAST_RECORD, IDC_OTHER_PROMOTERS}, false);
  EnableRecordButtons({IDC_PREVIOUS_RECORD, IDC_FIRST_RECORD, IDC_FIND}, n >= 2);
  SetFocus(IDC_SAVE);
}

void CApplicationForm::Next() {
  if (!StartMove()) return;
  const std::size_t n = store_.size();
  if (index_ + 1 >= n) {
    bar_.SetFlagsAtLast(n);
    return;
  }
  ++index_;
  bar_.SetAllFlags(false);
  ShowLine(index_);
  EnableRecordButtons({IDC_PREVIOUS_RECORD, IDC_FIRST_RECORD}, true);
  ShowCounter(true, false);
  EnableDlgItem(IDC_OTHER_PROMOTERS, false);
  if (index_ + 1 == n) {
    EnableRecordButtons({IDC_NEXT_RECORD, IDC_LAST_RECORD}, false);
    EnableRecordButtons({IDC_FIRST_RECORD, IDC_PREVIOUS_RECORD, IDC_FIND}, true);
  }
  ShowCounter(false, true);
  SetFocus(IDC_SAVE);
}

void CApplicationForm::Previous() {
  if (!StartMove()) return;
  const std::size_t n = store_.size();
  if (index_ == 0) {
    bar_.SetFlagsAtFirst(n);
    return;
  }
  --index_;
  bar_.SetAllFlags(false);
  ShowLine(index_);
  EnableRecordButtons({IDC_NEXT_RECORD, IDC_LAST_RECORD}, true);
  ShowCounter(true, true);
  EnableDlgItem(IDC_OTHER_PROMOTERS, false);
  SetFocus(IDC_SAVE);
  if (index_ == 0) {
    EnableRecordButtons({IDC_FIRST_RECORD, IDC_PREVIOUS_RECORD}, false);
    EnableRecordButtons({IDC_NEXT_RECORD, IDC_LAST_RECORD, IDC_FIND}, true);
  }
}

void CApplicationForm::Find(std::string_view text) {
  if (mode_ == kModeAdd) return;
  std::string wanted(text);
  const std::size_t first = wanted.find_first_not_of(' ');
  wanted = first == std::string::npos
               ? std::string()
               : ui::ToUpper(wanted.substr(first, wanted.find_last_not_of(' ') - first + 1));
  const std::size_t n = store_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!ui::EqualIgnoringCase(BankReferenceOf(store_.line(i)), wanted)) continue;
    // A found record ends an edit as the arrows' Yes does; it is shown with every box
    // disabled first, since disabling would empty some of its boxes.
    if (editing()) CancelEdit();
    index_ = i;
    ShowLineDisabled(i);
    ShowCounter(true, true);
    if (n > 1) {
      const bool atFirst = i == 0;
      const bool atLast = i + 1 == n;
      EnableRecordButtons({IDC_FIRST_RECORD, IDC_PREVIOUS_RECORD}, !atFirst);
      EnableRecordButtons({IDC_NEXT_RECORD, IDC_LAST_RECORD}, !atLast);
    }
    SetFocus(IDC_SAVE);
    ScrollTo(0);
    return;
  }
  toolkit().MessageBox("No Matching Records found", kCaptionTalvoClient, ui::Buttons::Ok,
                       ui::Icon::Warning);
}

void CApplicationForm::RunFindDialog() {
  if (mode_ == kModeAdd) return;
  CFindDlg find(toolkit(), *this);
  find.DoModal();
}

}  // namespace mirsa
