// The entry form's commands: Add and its Save, Edit and its Save, Delete, Cancel and Close, with
// the checks a record passes before it is stored.
#include "tallisk/MsgBox.h"
#include "tallisk/member/AccountList.h"
#include "tallisk/records/NumberText.h"
#include "tallisk/records/frmPeriodicalData.h"
#include "tallisk/records/frmPeriodicalDataLayout.h"
#include "ui/Text.h"
#include "ui/TextCase.h"
#include "ui/Toolkit.h"

namespace tallisk {

using namespace periodical;

// Each button has one click handler, which reads the button's current caption to choose between
// its two actions.
void frmPeriodicalData::WireCommands() {
  On(cmdAddSave, ui::Event::Click, [this] { OnAddSave(); });
  On(cmdEditSave, ui::Event::Click, [this] { OnEditSave(); });
  On(cmdDelete, ui::Event::Click, [this] { OnDelete(); });
  On(cmdCancelClose, ui::Event::Click, [this] { OnCancelClose(); });
}

// "&Add" means the form is browsing, so the click starts a new record; any other caption means
// adding is under way, and the click saves it. Clearing cancelUnderway_ lets the TVPAN look-up run
// again.
void frmPeriodicalData::OnAddSave() {
  if (Caption(cmdAddSave, kAddCaption)) {
    cancelUnderway_ = false;
    Add();
  } else {
    SaveAfterAdd();
  }
}

// With no records it only shows a message; otherwise "&Edit" starts editing the shown record and
// "&Save" stores it.
void frmPeriodicalData::OnEditSave() {
  cancelUnderway_ = false;
  if (records_.empty()) {
    MsgBox(toolkit(), "No Current Record to Edit");
    return;
  }
  if (Caption(cmdEditSave, kEditCaption)) {
    Edit();
  } else {
    SaveAfterEdit();
  }
}

void frmPeriodicalData::OnCancelClose() {
  if (Caption(cmdCancelClose, kCancelCaption)) {
    Cancel();
  } else {
    Unload();
  }
}

// Text in any one of the three ID boxes counts as a member already chosen: the member frame is
// locked and focus goes to the TVPAN. With all three empty, entry starts at Bank ID. Disabling
// Edit, Delete and the scroll bar leaves Save or Cancel as the only ways out of adding.
void frmPeriodicalData::Add() {
  const std::string ids = ui::TrimWhitespace(T(txtBankID)) + ui::TrimWhitespace(T(txtZoneID)) +
                          ui::TrimWhitespace(T(txtBranchID));
  if (!ids.empty()) {
    Enable(fraAcctDetails, true);
    SetFocus(txtTVPAN);
    Enable(fraMemberID, false);
  } else {
    Enable(fraAcctDetails, true);
    Enable(fraMemberID, true);
    SetFocus(txtBankID);
  }
  ClearAccountFields();
  Set(cmdAddSave, kSaveCaption);
  Set(cmdCancelClose, kCancelCaption);
  Enable(cmdEditSave, false);
  Enable(cmdDelete, false);
  Enable(scrRec, false);
}

// The checks run in a fixed order and stop at the first failure, each with its own message: the
// member ID boxes, the TVPAN's shape, the member known to the list, the TVPAN of that bank, the
// borrower name, the branch name, then the two amounts.
bool frmPeriodicalData::CheckRecord() {
  const AccountList& accounts = session_.accounts;
  if (ui::TrimWhitespace(T(txtZoneID)).empty() || ui::TrimWhitespace(T(txtBranchID)).empty() ||
      T(txtBankID) == "0000") {
    MsgBox(toolkit(), "Invalid MemberID");
    return false;
  }
  if (!IsTvpanShape(T(txtTVPAN))) {
    Set(txtTVPAN, YearPrefix());
    SetFocus(txtTVPAN);
    MsgBox(toolkit(), "Invalid TVPAN");
    return false;
  }
  if (!accounts.MemberKnown(FormMemberId(), session_.currentMemberId)) {
    MsgBox(toolkit(), "Invalid Member ID");
    for (std::string_view box : {txtBankID, txtZoneID, txtBranchID}) Set(box, "");
    return false;
  }
  if (!accounts.TvpanOfBank(T(txtBankID), T(txtTVPAN))) {
    MsgBox(toolkit(), "Invalid TVPAN");
    SetFocus(txtTVPAN);
    return false;
  }
  if (ui::TrimWhitespace(T(txtSSIName)).empty()) {
    MsgBox(toolkit(), "Please enter SSI Name");
    Set(txtSSIName, ui::TrimWhitespace(T(txtSSIName)));
    Enable(txtSSIName, true);
    SetFocus(txtSSIName);
    return false;
  }
  if (ui::TrimWhitespace(T(txtBranchName)).empty()) {
    MsgBox(toolkit(), "Please enter Branch Name");
    Set(txtBranchName, ui::TrimWhitespace(T(txtBranchName)));
    SetFocus(txtBranchName);
    return false;
  }
  const struct {
    std::string_view box;
    const char* message;
  } amounts[] = {{txtTermLoanOS, "Please enter Valid Term Credit"},
                 {txtWorkingCapitalOS, "Please enter Valid Working Capital"}};
  // An amount passes only if it parses and is not negative; "-5" or "abc" fails, and the box is
  // reset to "0".
  for (const auto& amount : amounts) {
    const auto value = ParseNumber(T(amount.box));
    if (!value || *value < 0) {
      MsgBox(toolkit(), amount.message);
      Set(amount.box, "0");
      SetFocus(amount.box);
      return false;
    }
  }
  return true;
}

// TVPANs compare in upper case. Adding refuses any match. Editing accepts a match only at the
// record being edited: with currentRecord_ 3, a match at index 2 passes, while one at index 0
// answers false with no message of its own.
bool frmPeriodicalData::CheckDuplicate(bool adding) {
  const std::string tvpan = ui::ToUpper(T(txtTVPAN));
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (ui::ToUpper(records_[i].tvpan) != tvpan) continue;
    if (adding) {
      MsgBox(toolkit(), "TVPAN Already entered");
      return false;
    }
    if (static_cast<int>(i) + 1 != currentRecord_) return false;
  }
  return true;
}

// Amounts that do not parse become 0. The fee is computed again from the boxes, and Regular is "N"
// whenever Yes is not checked.
PeriodicalRecord frmPeriodicalData::RecordFromForm() const {
  PeriodicalRecord r;
  r.memberId = T(txtMemberID);
  r.tvpan = T(txtTVPAN);
  r.borrowerName = T(txtSSIName);
  r.branchName = T(txtBranchName);
  r.termCreditSanctioned = NumberOrZero(T(txtTCApproved));
  r.termCreditOutstanding = NumberOrZero(T(txtTermLoanOS));
  r.workingCapitalSanctioned = NumberOrZero(T(txtWCApproved));
  r.workingCapitalOutstanding = NumberOrZero(T(txtWorkingCapitalOS));
  r.coverStartDate = T(txtGCDate);
  r.serviceFee = ServiceFee(FormFeeInputs(), asOn_);
  r.regular = C(opRegYes).checked() ? "Y" : "N";
  r.status = T(cmbStatus);
  r.remarks = T(txtRemarks);
  return r;
}

void frmPeriodicalData::SaveAfterAdd() {
  // Both checks run, so that a duplicate TVPAN is reported even after another fault.
  const bool valid = CheckRecord();
  const bool unique = CheckDuplicate(true);
  if (!valid || !unique) {
    MsgBox(toolkit(), "Not a valid Record");
    SetFocus(cmdCancelClose);
    return;
  }
  const PeriodicalRecord record = RecordFromForm();
  // If the append fails, the record is dropped from memory again; the count and total change only
  // after the append succeeds.
  records_.push_back(record);
  const bool dataSaved = files_->AppendRecord(record);
  if (!dataSaved) {
    // The record is not in the file: neither is it kept in memory, so that Save can be tried
    // again without the record counting twice.
    records_.pop_back();
    MsgBox(toolkit(), "Some error occurred while saving the Data");
  } else {
    ++recordCount_;
    SetTotalFee(TotalFee() + record.serviceFee);
  }
  // The header is written only once the data file has taken the record. If only the header write
  // fails, the record stays in memory and in the file, and the form stays in adding.
  const bool headerSaved = dataSaved && WriteHeaderFile();
  if (!dataSaved || !headerSaved) {
    MsgBox(toolkit(), "Not a valid Record");
    return;
  }
  MoveScrollTo(recordCount_);
  Enable(fraAcctDetails, false);
  Enable(fraMemberID, false);
  BackToBrowsing();
}

// The fee shown now is kept so that SaveAfterEdit can replace it with the new fee in the total.
void frmPeriodicalData::Edit() {
  Set(cmdEditSave, kSaveCaption);
  feeWhenEditStarted_ = NumberOrZero(T(lblServiceFee));
  Enable(scrRec, false);
  Enable(cmdAddSave, false);
  Enable(cmdDelete, false);
  Set(cmdCancelClose, kCancelCaption);
  Enable(fraAcctDetails, true);
}

void frmPeriodicalData::SaveAfterEdit() {
  const bool valid = CheckRecord();
  const bool unique = CheckDuplicate(false);
  if (!valid || !unique) {
    MsgBox(toolkit(), "Invalid Record");
    return;
  }
  // Example: with a total of 1500, a fee of 500 when editing began and 700 now, the total becomes
  // 1700.
  const double totalBefore = TotalFee();
  ShowFee();
  SetTotalFee(totalBefore - feeWhenEditStarted_ + NumberOrZero(T(lblServiceFee)));
  if (currentRecord_ < 1 || currentRecord_ > static_cast<int>(records_.size())) return;
  PeriodicalRecord& stored = records_[static_cast<std::size_t>(currentRecord_ - 1)];
  const PeriodicalRecord before = stored;
  stored = RecordFromForm();
  // The whole data file is rewritten from records_, which already holds the edited record.
  if (!files_->RewriteData(records_)) {
    // The file still holds the record as it was; so does memory, and the form stays in editing.
    stored = before;
    SetTotalFee(totalBefore);
    MsgBox(toolkit(), "Some error occurred while saving the Data");
    return;
  }
  WriteHeaderFile();
  Enable(fraAcctDetails, false);
  BackToBrowsing();
}

// The file is rewritten from a copy without the current record before anything in memory changes,
// so a failed write leaves the records and counts as they were. Example: with 3 records and record
// 2 shown, the file keeps records 1 and 3, currentRecord_ becomes 1 and recordCount_ becomes 2.
void frmPeriodicalData::OnDelete() {
  cancelUnderway_ = false;
  if (records_.empty()) {
    MsgBox(toolkit(), "No Current Record to Delete");
    return;
  }
  if (MsgBox(toolkit(), "Delete the current record?", "Record Deletion", ui::Buttons::YesNo) !=
      ui::Answer::Yes)
    return;
  const bool lastRecord = records_.size() == 1;
  ClearAccountFields();
  std::vector<PeriodicalRecord> remaining = records_;
  if (currentRecord_ >= 1 && currentRecord_ <= static_cast<int>(remaining.size()))
    remaining.erase(remaining.begin() + (currentRecord_ - 1));
  if (!files_->RewriteData(remaining)) {
    MsgBox(toolkit(), "Some error occurred while saving the Data");
    MoveScrollTo(currentRecord_);
    return;
  }
  --currentRecord_;
  --recordCount_;
  LoadRecords();
  WriteHeaderFile();
  ReadHeaderBack();
  // When the only record was deleted, the files are removed through RemoveAll.
  if (lastRecord) files_->RemoveAll();
  MoveScrollTo(recordCount_);
}

// A Bank ID of "0000", which CheckRecord refuses, is cleared. cancelUnderway_ stops the TVPAN
// look-up on Branch Name until the next command. The form then shows the last record, or blank
// fields when there are none.
void frmPeriodicalData::Cancel() {
  if (T(txtBankID) == "0000") Set(txtBankID, "");
  cancelUnderway_ = true;
  if (records_.empty()) {
    ClearAccountFields();
  } else {
    MoveScrollTo(static_cast<int>(records_.size()));
  }
  Enable(fraAcctDetails, false);
  BackToBrowsing();
}

// Restores the browsing captions and controls; disabling the account frames is left to each
// caller.
void frmPeriodicalData::BackToBrowsing() {
  for (std::string_view command : {cmdAddSave, cmdEditSave, cmdDelete, scrRec})
    Enable(command, true);
  Set(cmdAddSave, kAddCaption);
  Set(cmdEditSave, kEditCaption);
  Set(cmdCancelClose, kCloseCaption);
}

}  // namespace tallisk
