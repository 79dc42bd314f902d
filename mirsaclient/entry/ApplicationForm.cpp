/*
 * Runs the application form from opening to closing. It routes each box's and button's events to
 * the field checks and to the form's handlers. A mode opens by loading the state and district
 * lists and checking the stored list, and Save, Clear, Delete, Verify and Close then act on the
 * record at index_. The RecordStore is loaded in OnInitDialog, and OpenInMode reads that result
 * from load_. In Modify and Verify the Save button's caption also marks whether an edit is under
 * way, and the closing paths shown all set isClosed_.
 */
#include "mirsaclient/entry/ApplicationForm.h"

#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/entry/DateBoxes.h"
#include "mirsaclient/entry/Districts.h"
#include "mirsaclient/entry/FormGroups.h"
#include "mirsaclient/resources/LabelColors.h"
#include "mirsaclient/entry/RecordNavBar.h"
#include "mirsaclient/entry/checks/CheckState.h"
#include "mirsaclient/entry/checks/FieldChecks.h"
#include "mirsaclient/entry/checks/SaveValidation.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "mirsaclient/resources/ApplicationFormTemplate.h"
#include "mirsaclient/shell/ProcessState.h"
#include "ui/DialogUnits.h"
#include "ui/TextCase.h"
#include "ui/Toolkit.h"

namespace mirsa {
namespace {

// Boxes whose change events the field checks follow, besides the date boxes.
constexpr int kChangeCheckedBoxes[] = {IDC_MORATORIUM,  IDC_REPAYMENT, IDC_PROJECT_COST,
                                       IDC_WC_ASSESSED, IDC_NEF,       IDC_OTHER_EQUITY};

}  // namespace

// Splits the stored line at its first "|" and puts the checker's id between the two parts. For
// example, "MAKER1|12.5|BR/7|..." with checker "chk" gives "MAKER1|CHK|12.5|BR/7|...", and a line
// with no "|", such as "abc", gives "ABC|CHK|".
std::string CheckedLineFor(std::string_view storedLine, std::string_view checkerId) {
  const std::size_t bar = storedLine.find('|');
  std::string line(storedLine.substr(0, bar));
  line.append("|").append(checkerId).append("|");
  if (bar != std::string_view::npos) line.append(storedLine.substr(bar + 1));
  return ui::ToUpper(line);
}

CApplicationForm::CApplicationForm(ui::Toolkit& toolkit, CRecordNavBar& bar,
                                   RecordStore::Writer writer)
    : ui::Dialog(toolkit, ApplicationFormTemplate()),
      bar_(bar),
      store_(toolkit, std::move(writer)) {
  RouteEvents();
}

CApplicationForm::~CApplicationForm() = default;

// Only the caption separates an edit from browsing: StartEditing sets it to "&Save", and SaveEdit
// and CancelEdit set it back.
bool CApplicationForm::editing() const {
  return (mode_ == kModeModify || mode_ == kModeVerify) && GetDlgItemText(IDC_SAVE) == kCaptionSave;
}

void CApplicationForm::RouteEvents() {
  // Edit kinds get both focus-in and focus-out checks and combos only focus-in; other kinds get
  // checks only through the explicit lists below.
  for (const auto& c : controls()) {
    const int id = c->id();
    switch (c->kind()) {
      case ui::ControlKind::Edit:
      case ui::ControlKind::MultiLineEdit:
      case ui::ControlKind::MaskedEdit:
        On(id, ui::Event::FocusIn, [this, id] { RunFieldChecks(*this, id, ui::Event::FocusIn); });
        On(id, ui::Event::FocusOut, [this, id] { RunFieldChecks(*this, id, ui::Event::FocusOut); });
        break;
      case ui::ControlKind::ComboBox:
        On(id, ui::Event::FocusIn, [this, id] { RunFieldChecks(*this, id, ui::Event::FocusIn); });
        break;
      default:
        break;
    }
  }
  // Change events are checked only for these boxes and for the date boxes.
  for (int id : kChangeCheckedBoxes)
    On(id, ui::Event::Change, [this, id] { RunFieldChecks(*this, id, ui::Event::Change); });
  for (int id : kDateBoxes)
    On(id, ui::Event::Change, [this, id] { RunFieldChecks(*this, id, ui::Event::Change); });
  BeepOnRefusedDateKeys(*this);

  // Enter is allowed from the user's own change of the address until the box is left.
  On(IDC_ADDRESS, ui::Event::Change, [this] {
    // ownChanges_ is non-zero while ClearForm or ShowLine fill the boxes. A change counts as the
    // user's only when the count is 0 and the address box has focus.
    if (ownChanges_ == 0 && focus() == &control(IDC_ADDRESS)) enterAllowed_ = true;
  });
  On(IDC_ADDRESS, ui::Event::FocusOut, [this] { enterAllowed_ = false; });

  On(IDC_STATE, ui::Event::SelChange, [this] { OnStateChanged(*this); });
  On(IDC_CONSTITUTION, ui::Event::SelChange, [this] { OnConstitutionChanged(); });
  On(IDC_NEW_UNIT, ui::Event::Click, [this] { OnNewUnit(); });
  On(IDC_EXISTING_UNIT, ui::Event::Click, [this] { EnableExistingUnit(*this); });
  On(IDC_FACILITY_TC, ui::Event::Click, [this] { OnTermCredit(); });
  On(IDC_FACILITY_WC, ui::Event::Click, [this] { OnWorkingCapital(); });
  On(IDC_FACILITY_BOTH, ui::Event::Click, [this] { OnBothFacilities(); });

  On(IDC_SAVE, ui::Event::Click, [this] { OnSave(); });
  On(IDC_CLEAR, ui::Event::Click, [this] { OnClear(); });
  On(IDC_CLOSE, ui::Event::Click, [this] { OnCloseButton(); });
  On(IDC_FIRST_RECORD, ui::Event::Click, [this] { First(); });
  On(IDC_PREVIOUS_RECORD, ui::Event::Click, [this] { Previous(); });
  On(IDC_NEXT_RECORD, ui::Event::Click, [this] { Next(); });
  On(IDC_LAST_RECORD, ui::Event::Click, [this] { Last(); });
  On(IDC_FIND, ui::Event::Click, [this] { RunFindDialog(); });
  SetKeyPreview([this](ui::Control*, ui::Key& key) { OnKeyPreview(key); });
  OnScrollAction([this](ui::ScrollAction action, int position) { OnVScroll(action, position); });
  // Enter and Escape go through the key preview only; no button answers them by default.
  SetDefaultButton(0);
  SetCancelButton(0);
}

// Start of the form.
bool CApplicationForm::OnInitDialog() {
  // Places the window at the fixed left, top and height, with the template layout's width turned
  // into pixels.
  const ui::Size page = layout().size;
  MoveWindow({kFormLeft, kFormTop, ui::PixelsX(page.width), kFormHeight});
  SetDlgItemText(IDC_MEMBER_CODE, "Member Code : " + g_strMemberCode);
  SetDlgItemText(IDC_BANK_NAME, "Bank Name : " + g_strBankName);
  SetScrollRange(0, kScrollMax);
  ScrollTo(0);
  // The list is loaded once per dialog; OpenInMode works from the status kept in load_ instead of
  // loading again.
  load_ = store_.Load();
  index_ = 0;
  ColourRequiredLabels(*this);
  return false;
}

bool CApplicationForm::OpenInMode(char mode) {
  index_ = 0;
  ScrollTo(0);
  ui::Control& states = control(IDC_STATE);
  // LoadStateList selects item 0, so the districts loaded are those of the first state; either
  // failure abandons the form before any mode is set.
  if (!LoadStateList(states) || !LoadDistrictList(control(IDC_DISTRICT), states.text())) {
    toolkit().MessageBox(kNoDistrictsMessage, kCaptionTalvoSpacedClient, ui::Buttons::Ok,
                         ui::Icon::Warning);
    Abandon();
    return false;
  }
  if (load_.status == RecordFileStatus::Unreadable) {
    // Writing the list back would replace applications that could not be read.
    toolkit().MessageBox("The applications file " + RecordFilePath(RecordFileKind::New).string() +
                             " cannot be read (" + load_.reason +
                             "). Nothing has been changed; please have the file checked.",
                         kCaptionTalvoSpacedClient, ui::Buttons::Ok, ui::Icon::Warning);
    Abandon();
    return false;
  }
  // Add can start on an empty list; every other mode needs a record to show.
  if (mode != kModeAdd && store_.empty()) {
    toolkit().MessageBox(kNoRecordsMessage, kCaptionTalvoSpacedClient, ui::Buttons::Ok,
                         ui::Icon::Warning);
    Abandon();
    return false;
  }
  if (mode == kModeVerify) {
    // The checked file is read as it opens (its reports are shown) but not kept: each Verify
    // appends to the file as it is on disk then.
    std::vector<std::string> checked;
    const RecordFileLoad loaded = LoadRecordFile(&toolkit(), checked, RecordFileKind::Checked);
    if (loaded.status == RecordFileStatus::Unreadable) {
      toolkit().MessageBox("The checked applications file " +
                               RecordFilePath(RecordFileKind::Checked).string() +
                               " cannot be read (" + loaded.reason +
                               "). Nothing has been changed; please have the file checked.",
                           kCaptionTalvoSpacedClient, ui::Buttons::Ok, ui::Icon::Warning);
      Abandon();
      return false;
    }
  }
  // The mode is stored only after every check has passed, and all boxes are disabled before each
  // mode enables what it needs.
  mode_ = mode;
  state_.mode = mode;
  DisableAllBoxes();
  switch (mode) {
    case kModeAdd:
      ClearForm();
      EnableForEditing();
      // Add has no stored record to move among, so the record buttons and Find are switched off.
      EnableRecordButtons(
          {IDC_FIRST_RECORD, IDC_PREVIOUS_RECORD, IDC_NEXT_RECORD, IDC_LAST_RECORD, IDC_FIND},
          false);
      SetDlgItemText(IDC_RECORD_COUNTER, "");
      SetFocus(IDC_BANK_REFERENCE);
      state_.facility = {};
      SetDlgItemText(IDC_PLR, g_strPlr);
      bar_.SetCounter("");
      break;
    case kModeModify:
      // The captions are set before the first record shows: no question at opening.
      SetDlgItemText(IDC_SAVE, kCaptionModify);
      SetDlgItemText(IDC_CLEAR, kCaptionCancel);
      EnableDlgItem(IDC_CLEAR, false);
      First();
      break;
    case kModeDelete:
      SetDlgItemText(IDC_SAVE, kCaptionDelete);
      EnableDlgItem(IDC_CLEAR, false);
      First();
      break;
    case kModeVerify:
      SetDlgItemText(IDC_SAVE, kCaptionVerify);
      SetDlgItemText(IDC_CLEAR, kCaptionModify);
      First();
      break;
    default:
      break;
  }
  // Every mode but Add shows the counter on the bar only and starts with Save focused.
  if (mode != kModeAdd) {
    ShowCounter(false, true);
    SetFocus(IDC_SAVE);
  }
  return true;
}

// A mode that cannot open: nothing is written.
void CApplicationForm::Abandon() {
  bar_.ShowBar(false);
  g_bFormOpen = false;
  SetApplicationCommandsAvailable(true);
  isClosed_ = true;
  if (g_pApplicationForm == this) g_pApplicationForm = nullptr;
  DestroyLater();
}

void CApplicationForm::CloseProcedure() {
  // The guard makes any later call do nothing, so the list is written at most once; Abandon sets
  // the same flag, so an abandoned form never writes.
  if (isClosed_) return;
  isClosed_ = true;
  bar_.ShowBar(false);
  SetApplicationCommandsAvailable(true);
  store_.WriteNew();
  g_bFormOpen = false;
  if (g_pApplicationForm == this) g_pApplicationForm = nullptr;
  DestroyLater();
}

void CApplicationForm::OnClose() {
  CloseProcedure();
}

void CApplicationForm::ShowCounter(bool onForm, bool onBar) {
  // The text comes from RecordCounterText using the current index and the list size; onForm and
  // onBar choose where it is shown.
  const std::string text = RecordCounterText(index_, store_.size());
  if (onForm) SetDlgItemText(IDC_RECORD_COUNTER, text);
  if (onBar) bar_.SetCounter(text);
}

// Save: the state is chosen first (not in Delete mode, where the state box is disabled and a
// record whose state the districts file no longer lists must still be deletable).
bool CApplicationForm::StateChosen() {
  if (!control(IDC_STATE).text().empty()) return true;
  toolkit().MessageBox("Please Select a State", kCaptionTalvo);
  SetFocus(IDC_STATE);
  // The districts are reloaded for the empty state and item 0 is selected, as OnStateChanged does
  // for an empty state.
  LoadDistrictList(control(IDC_DISTRICT), "");
  control(IDC_DISTRICT).SetSelection(0);
  return false;
}

bool CApplicationForm::Validate() {
  std::string message;
  if (ValidateApplication(*this, message)) return true;
  // When ValidateApplication refuses, its message is shown and the caller's save stops.
  toolkit().MessageBox(message, kCaptionTalvoSpacedClient, ui::Buttons::Ok, ui::Icon::Warning);
  return false;
}

void CApplicationForm::OnSave() {
  // Delete skips the state check, and the visited marks are cleared before every save path,
  // including the start of an edit.
  if (mode_ != kModeDelete && !StateChosen()) return;
  TheCheckState().ClearVisitedMarks();
  switch (mode_) {
    case kModeAdd:
      SaveNew();
      break;
    case kModeModify:
      // In Modify the first Save only starts the edit and enables Cancel; the second Save, once
      // the caption reads "&Save", stores the record.
      if (editing()) {
        SaveEdit();
      } else {
        StartEditing();
        EnableDlgItem(IDC_CLEAR, true);
      }
      break;
    case kModeDelete:
      DeleteShown();
      break;
    case kModeVerify:
      if (editing())
        SaveEdit();
      else
        VerifyShown();
      break;
    default:
      break;
  }
}

void CApplicationForm::SaveNew() {
  if (!Validate()) return;
  store_.Append(BuildRecordLine(*this, state_));
  // Any answer but Yes closes the form, and the close procedure writes the list.
  if (toolkit().MessageBox("New Application Added. Do you want to add another application?",
                           kCaptionTalvo, ui::Buttons::YesNo) != ui::Answer::Yes) {
    CloseProcedure();
    return;
  }
  ClearForm();
  EnableForEditing();
  ScrollTo(0);
  SetFocus(IDC_BANK_REFERENCE);
}

// Modify's save, and the checker's edit in Verify mode: a new record that keeps its maker.
void CApplicationForm::SaveEdit() {
  if (!Validate()) return;
  // BuildRecordLine sees Modify as the mode while the line is built. The form's own mode is
  // restored before the replace, so a checker's edit in Verify builds the line the way Modify
  // does.
  state_.mode = kModeModify;
  std::string line = BuildRecordLine(*this, state_);
  state_.mode = mode_;
  store_.Replace(index_, std::move(line));
  toolkit().MessageBox("Application has been successfully modified", "TALVO Client",
                       ui::Buttons::Ok, ui::Icon::Information);
  ShowLineDisabled(index_);
  // The caption returns to the mode's own caption, which makes editing() false again.
  SetDlgItemText(IDC_SAVE, mode_ == kModeVerify ? kCaptionVerify : kCaptionModify);
  if (mode_ == kModeModify) EnableDlgItem(IDC_CLEAR, false);
  EnableDlgItem(IDC_OTHER_PROMOTERS, false);
  SetFocus(IDC_SAVE);
  ScrollTo(0);
}

void CApplicationForm::DeleteShown() {
  // Only a Yes removes the record; the empty check, the index clamp and the redisplay also run
  // after a No.
  if (toolkit().MessageBox("Are You Sure You Want to Delete?", kCaptionTalvo, ui::Buttons::YesNo) ==
      ui::Answer::Yes)
    store_.Remove(index_);
  if (store_.empty()) {
    CloseProcedure();
    return;
  }
  // Keeps index_ inside the list after the last record goes: with 5 records and index 4 removed,
  // the size becomes 4 and index_ becomes 3.
  if (index_ >= store_.size()) --index_;
  ShowLineDisabled(index_);
  ShowCounter(true, true);
  EnableDlgItem(IDC_OTHER_PROMOTERS, false);
}

// Verify stores what the maker stored: the checked line is made from the stored line, not
// rebuilt from the boxes, so nothing the boxes could not show is lost.
void CApplicationForm::VerifyShown() {
  // A false Verify leaves everything as it was. Otherwise the list may have shrunk, so emptiness
  // and the index are checked as in Delete.
  if (!store_.Verify(index_, CheckedLineFor(store_.line(index_), g_strUserId))) return;
  if (store_.empty()) {
    CloseProcedure();
    return;
  }
  if (index_ >= store_.size()) --index_;
  ShowLine(index_);
  ShowCounter(true, true);
  ScrollTo(0);
  EnableDlgItem(IDC_OTHER_PROMOTERS, false);
}

// Ends an edit without saving: the record shown again as stored, the caption back.
void CApplicationForm::CancelEdit() {
  TheCheckState().ClearVisitedMarks();
  ShowLineDisabled(index_);
  SetDlgItemText(IDC_SAVE, mode_ == kModeVerify ? kCaptionVerify : kCaptionModify);
  if (mode_ == kModeModify) EnableDlgItem(IDC_CLEAR, false);
  EnableDlgItem(IDC_OTHER_PROMOTERS, false);
}

void CApplicationForm::OnClear() {
  switch (mode_) {
    case kModeAdd:
      ClearForm();
      control(IDC_LABEL_OTHER_PROMOTERS).SetTextColor(kOptionalLabelColor);
      break;
    case kModeModify:
      // In Modify, Cancel asks first, and a No keeps the edit going.
      if (Ask("This will Discard the changes you made. Cancel anyway?", kCaptionTalvoSpacedClient,
              ui::Icon::Warning))
        CancelEdit();
      break;
    case kModeVerify:
      // In Verify the Clear button reads "&Modify", and pressing it starts the checker's edit.
      StartEditing();
      break;
    default:
      break;
  }
}

void CApplicationForm::OnCloseButton() {
  // The question is asked in Add, and in Modify and Verify only while the PLR box is enabled;
  // EnableForEditing turns that box on and DisableAllBoxes turns it off.
  const bool ask = mode_ == kModeAdd ||
                   ((mode_ == kModeModify || mode_ == kModeVerify) && control(IDC_PLR).enabled());
  if (ask && !Ask("Close without saving?", "TALVO - client", ui::Icon::Question)) return;
  CloseProcedure();
}

}  // namespace mirsa
