/*
 * Runs the entry form for the year's periodical data. Each activation reloads the form from the
 * files: first the member ID from the session, then the header line, whose member ID must pass its
 * checks before the data file's records are read into records_. Records are numbered from 1. The
 * scroll bar's position is the record shown, and currentRecord_ and recordCount_ feed the counter
 * labels. Closing the form writes the output file and ends the process.
 */
#include "tallisk/records/frmPeriodicalData.h"

#include <system_error>

#include "tallisk/MsgBox.h"
#include "tallisk/fee/CoverStatus.h"
#include "tallisk/fee/DateText.h"
#include "tallisk/records/NumberText.h"
#include "tallisk/records/TextLines.h"
#include "tallisk/records/frmPeriodicalDataLayout.h"
#include "ui/Toolkit.h"

namespace tallisk {

using namespace periodical;
namespace fs = std::filesystem;

namespace {

constexpr ui::Color kBlue = ui::Rgb(0, 0, 255);

}  // namespace

frmPeriodicalData::frmPeriodicalData(ui::Toolkit& toolkit, TalliskSession& session)
    : ui::Dialog(toolkit, Layout()), session_(session), upload_(toolkit, session.uploadServer) {
  SetMessageBoxesMoveFocus(false);
  SetCancelButton(C(cmdCancelClose).id());
  for (std::string_view hidden : {txtMemberID, txtGCDate}) C(hidden).SetVisible(false);
  for (std::string_view fixed : {txtSSIName, txtTCApproved, txtWCApproved}) Enable(fixed, false);
  for (std::string_view value :
       {lblRecordNo, lblGCStatus, lblServiceFee, lblRecordCount, lblListSize, lblTotalFee})
    C(value).SetTextColor(kBlue);
  C(opRegNo).SetChecked(true);
  C(cmbStatus).SetSelection(0);
  ShowPaymentFrame(false);  // the payment button shows it
  // The range is 1 to 1 until records are loaded; MoveScrollTo widens it to the record count.
  C(scrRec).SetRange(1, 1);

  On(scrRec, ui::Event::Scroll, [this] { Browse(C(scrRec).position()); });
  WireFieldEntry();
  WireCommands();
  WirePayment();
}

bool frmPeriodicalData::OnInitDialog() {
  return false;  // the focus is placed once the form is loaded
}

void frmPeriodicalData::OnActivate() {
  // LoadForm runs on every activation and clears records_ first, so the form is rebuilt from the
  // files each time.
  LoadForm();
  PaymentActivated();
}

void frmPeriodicalData::OnClose() {
  Unload();
}

std::string frmPeriodicalData::FormMemberId() const {
  return T(txtBankID) + T(txtZoneID) + T(txtBranchID);
}

void frmPeriodicalData::LoadForm() {
  const std::string& id = session_.currentMemberId;
  auto part = [&id](std::size_t from) {
    // An ID shorter than the offset gives an empty part, and a short last part is taken as it is.
    return from < id.size() ? id.substr(from, 4) : std::string();
  };
  Set(txtBankID, part(0));
  Set(txtZoneID, part(4));
  Set(txtBranchID, part(8));

  const auto listLoad = session_.accounts.Load(session_.files.AccountList());
  // A failed list load is reported, but the form still loads and shows whatever list size the
  // session then holds.
  if (!listLoad.ok) {
    MsgBox(toolkit(), listLoad.errorDescription);
    MsgBox(toolkit(), "TVPANS.TXT is missing.");
  }
  Set(lblListSize, " of " + std::to_string(session_.accounts.size()));

  year_ = CurrentYear();
  Set(fraOutstanding, std::string(kOutstandingCaption) + std::to_string(year_));
  files_.emplace(session_.files, year_);
  // A new load starts from the files alone.
  records_.clear();
  recordCount_ = currentRecord_ = 0;

  // A missing or rejected header leaves records_ empty and the data file unread; a rejected header
  // may still have set the record count and total shown.
  if (ReadHeaderBack()) LoadRecords();

  Enable(fraAcctDetails, false);
  Enable(fraMemberID, false);
  toolkit().ClearClipboard();
  std::error_code ec;
  fs::create_directory(session_.files.OutputDir(), ec);
  asOn_ = MarchThirtyFirst(year_);
  // "Standard" is the status of a new entry; a record shown keeps its own.
  if (records_.empty()) C(cmbStatus).SetSelection(C(cmbStatus).FindItemExact("Standard"));
  SetFocus(cmdAddSave);
}

bool frmPeriodicalData::ReadHeaderBack() {
  const auto line = files_->ReadHeaderLine();
  if (!line) return false;
  std::vector<std::string_view> parts;
  SplitFields(*line, parts);
  const std::string_view id = parts[0];
  // The first four characters, the four from the fifth on, and the last four.
  const std::string bank(id.substr(0, 4));
  const std::string zone(id.size() > 4 ? id.substr(4, 4) : std::string_view());
  const std::string branch(id.size() > 4 ? id.substr(id.size() - 4) : id);
  Set(txtBankID, bank);
  Set(txtZoneID, zone);
  Set(txtBranchID, branch);
  // A count that is no number shows as 0; when the header passes, LoadRecords replaces it with the
  // number of records read.
  if (parts.size() > 1) recordCount_ = static_cast<int>(NumberOrZero(parts[1]));
  if (parts.size() > 2) Set(lblTotalFee, parts[2]);
  ShowCounts();
  if (bank.size() == 4 && zone.size() == 4 && branch.size() == 4) {
    if (IsNumeric(bank) && IsNumeric(zone) && IsNumeric(branch)) {
      Enable(fraMemberID, false);
      return true;
    }
    MsgBox(toolkit(), "Header file contains Invalid Numbers\r\nRe-enter the MemberID",
           "Header File Error");
  } else {
    MsgBox(toolkit(), "Invalid IDs - Please Re-enter the MemberID");
  }
  // On a rejected ID the boxes are emptied, so FormMemberId gives an empty ID until they are
  // filled again.
  for (std::string_view box : {txtBankID, txtZoneID, txtBranchID}) Set(box, "");
  return false;
}

void frmPeriodicalData::LoadRecords() {
  DataFileContent content = files_->ReadData();
  // One message box is shown for each blank line of the data file.
  for (int i = 0; i < content.blankLines; ++i) MsgBox(toolkit(), "invalid");
  records_ = std::move(content.records);
  double total = 0;
  for (const PeriodicalRecord& r : records_) total += r.serviceFee;
  // The count and total come from the records read, replacing what the header said, and the last
  // record becomes the current one.
  recordCount_ = currentRecord_ = static_cast<int>(records_.size());
  SetTotalFee(total);
  ShowCounts();
  // MoveScrollTo shows the last record; with no records, Browse returns without touching the
  // fields.
  MoveScrollTo(recordCount_);
}

std::string frmPeriodicalData::YearPrefix() const {
  // Year 2004 gives "TV200", the first three digits of the year after "TV".
  return "TV" + std::to_string(year_).substr(0, 3);
}

void frmPeriodicalData::ClearAccountFields() {
  Set(txtTVPAN, YearPrefix());
  for (std::string_view box :
       {txtMemberID, txtSSIName, txtBranchName, txtRemarks, txtGCDate, lblGCStatus})
    Set(box, "");
  for (std::string_view amount : {txtTermLoanOS, txtWorkingCapitalOS, txtTCApproved, txtWCApproved})
    Set(amount, "0");
  C(opRegNo).SetChecked(true);
  Set(lblServiceFee, "0");
  C(cmbStatus).SetSelection(C(cmbStatus).FindItemExact("Standard"));
}

void frmPeriodicalData::ShowRecord(int n) {
  if (n < 1 || n > static_cast<int>(records_.size())) return;  // no such record: ignored
  // Record numbers start at 1, so record n is records_[n - 1].
  const PeriodicalRecord& r = records_[static_cast<std::size_t>(n - 1)];
  Set(txtMemberID, r.memberId);
  Set(txtTVPAN, r.tvpan);
  Set(txtSSIName, r.borrowerName);
  Set(txtBranchName, r.branchName);
  Set(txtTCApproved, FormatNumber(r.termCreditSanctioned));
  Set(txtTermLoanOS, FormatNumber(r.termCreditOutstanding));
  Set(txtWCApproved, FormatNumber(r.workingCapitalSanctioned));
  Set(txtWorkingCapitalOS, FormatNumber(r.workingCapitalOutstanding));
  Set(txtGCDate, r.coverStartDate);
  Set(lblServiceFee, FormatNumber(r.serviceFee));
  C(r.regular == "Y" ? opRegYes : opRegNo).SetChecked(true);
  C(cmbStatus).SetSelection(C(cmbStatus).FindItemExact(r.status));
  Set(txtRemarks, r.remarks);
  Set(lblGCStatus, CoverStatusOfRecord(r.coverStartDate, year_));
}

void frmPeriodicalData::Browse(int position) {
  if (records_.empty()) return;
  ClearAccountFields();
  // The fields are cleared first, so a position without a record leaves them empty; currentRecord_
  // takes the position either way.
  ShowRecord(position);
  currentRecord_ = position;
  ShowCounts();
}

void frmPeriodicalData::MoveScrollTo(int position) {
  ui::Control& bar = C(scrRec);
  const int before = bar.position();
  // The bar's range ends at the position, so the position becomes the last record the bar can
  // reach.
  bar.SetRange(1, position);
  bar.SetPosition(position);
  // The record at the position is shown also when the bar was there already (its scroll event
  // fires only on a move), so that the form never shows a record number over empty fields.
  if (bar.position() == before) Browse(bar.position());
}

void frmPeriodicalData::ShowCounts() {
  Set(lblRecordNo, std::to_string(currentRecord_));
  Set(lblRecordCount, std::to_string(recordCount_));
}

double frmPeriodicalData::TotalFee() const {
  // The total is read back from its label, and a label that is no number counts as 0.
  return NumberOrZero(T(lblTotalFee));
}

void frmPeriodicalData::SetTotalFee(double total) {
  Set(lblTotalFee, FormatNumber(total));
}

bool frmPeriodicalData::WriteHeaderFile() {
  // The header takes the member ID from the boxes and the total fee as the label shows it, without
  // recomputing it.
  const std::string line = HeaderLine(FormMemberId(), recordCount_, T(lblTotalFee), year_);
  if (files_->WriteHeader(line)) return true;
  MsgBox(toolkit(), "Cannot write " + files_->headerFile().filename().string());
  MsgBox(toolkit(), "Some error occurred while saving the Header Info");
  return false;
}

bool frmPeriodicalData::WriteOutputFile(std::optional<std::string_view> lastLine) {
  return files_->WriteOutput(FormMemberId(), lastLine);
}

void frmPeriodicalData::Unload() {
  // Without a readable header or data file no output file is written, and nothing is said.
  WriteOutputFile();
  EndDialog(ui::IDCANCEL);
  toolkit().EndProcess(0);
}

}  // namespace tallisk
