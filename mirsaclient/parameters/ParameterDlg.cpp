/*
 * Shows and edits the branch parameters in one of three modes: FirstRun when no parameter file
 * exists, View when one does, and Edit after the Edit button. SetMode decides which boxes and
 * buttons are enabled, and IsFirstRun and the Edit button's state later read the mode back from
 * them. Save runs kSaveChecks in order, writes every box through BoxesToParameters, and opens the
 * login dialog on a first run. The flags passwordsChanged_ and saved_, set by the Change buttons
 * and by Save, decide what Close asks before it ends the dialog or the whole process.
 */
#include "mirsaclient/parameters/ParameterDlg.h"

#include <string>

#include "mirsaclient/parameters/ChangePasswordDlg.h"
#include "mirsaclient/parameters/DefaultServerAddress.h"
#include "mirsaclient/parameters/ParameterChecks.h"
#include "mirsaclient/resources/LabelColors.h"
#include "mirsaclient/resources/ParameterIds.h"
#include "mirsaclient/resources/ParameterTemplate.h"
#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/shell/LoginDlg.h"
#include "mirsaclient/shell/ProcessState.h"
#include "mirsaclient/shell/StartUp.h"
#include "ui/Text.h"
#include "ui/Toolkit.h"

namespace mirsa {
namespace {

// Filled into the connection name box only on a first run, beside the default server address.
constexpr const char* kDefaultConnectionName = "My Connection";

// Each box with the parameter field it holds and the most characters it takes (0: the box
// limits itself). The widths are those of the parameter file, so nothing typed is cut.
struct ParameterBox {
  int id;
  ParameterField field;
  int limit;
};
// The table drives the length limits in OnInitDialog, the loading of the stored set into the
// boxes, and the building of the saved set. A limit of 0 leaves the box as it is, as for the
// server address and for the code boxes that the member code fills.
constexpr ParameterBox kBoxes[] = {
    {IDC_PARAM_MEMBER_CODE, kMemberCode, 12},
    {IDC_PARAM_BANK_NAME, kBankName, 59},
    {IDC_PARAM_BANK_CODE, kBankCode, 0},
    {IDC_PARAM_ZONE_CODE, kZoneCode, 0},
    {IDC_PARAM_BRANCH_CODE, kBranchCode, 0},
    {IDC_PARAM_PLR, kPlr, 6},
    {IDC_PARAM_ADDRESS, kAddress, 249},
    {IDC_PARAM_CITY, kCity, 19},
    {IDC_PARAM_PIN, kPin, 6},
    {IDC_PARAM_PHONE, kPhoneNumber, 10},
    {IDC_PARAM_PHONE_STD, kPhoneStdCode, 6},
    {IDC_PARAM_FAX, kFaxNumber, 10},
    {IDC_PARAM_FAX_STD, kFaxStdCode, 6},
    {IDC_PARAM_MAKER1_ID, kMaker1Id, 19},
    {IDC_PARAM_MAKER1_PASSWORD, kMaker1Password, 19},
    {IDC_PARAM_MAKER2_ID, kMaker2Id, 19},
    {IDC_PARAM_MAKER2_PASSWORD, kMaker2Password, 19},
    {IDC_PARAM_CHECKER_ID, kCheckerId, 19},
    {IDC_PARAM_CHECKER_PASSWORD, kCheckerPassword, 19},
    {IDC_PARAM_SERVER_ADDRESS, kServerAddress, 0},
    {IDC_PARAM_EMAIL, kEmailId, 19},
    {IDC_PARAM_CONNECTION_NAME, kConnectionName, 49},
};

// Groups of controls that SetMode enables together.
constexpr int kIdentityBoxes[] = {IDC_PARAM_MEMBER_CODE, IDC_PARAM_BANK_NAME};
constexpr int kCodeBoxes[] = {IDC_PARAM_BANK_CODE, IDC_PARAM_ZONE_CODE, IDC_PARAM_BRANCH_CODE};
constexpr int kDetailBoxes[] = {IDC_PARAM_PLR, IDC_PARAM_ADDRESS, IDC_PARAM_CITY,
                                IDC_PARAM_PIN, IDC_PARAM_PHONE,   IDC_PARAM_PHONE_STD,
                                IDC_PARAM_FAX, IDC_PARAM_FAX_STD};
constexpr int kUserBoxes[] = {IDC_PARAM_MAKER1_ID,  IDC_PARAM_MAKER1_PASSWORD,
                              IDC_PARAM_MAKER2_ID,  IDC_PARAM_MAKER2_PASSWORD,
                              IDC_PARAM_CHECKER_ID, IDC_PARAM_CHECKER_PASSWORD};
constexpr int kChangeButtons[] = {IDC_PARAM_MAKER1_CHANGE, IDC_PARAM_MAKER2_CHANGE,
                                  IDC_PARAM_CHECKER_CHANGE};
// Coloured with kMandatoryLabelColor once the dialog is set up.
constexpr int kMandatoryLabels[] = {
    IDC_PARAM_LABEL_MEMBER_CODE, IDC_PARAM_LABEL_BANK_NAME,        IDC_PARAM_LABEL_MAKER1_ID,
    IDC_PARAM_LABEL_MAKER2_ID,   IDC_PARAM_LABEL_MAKER1_PASSWORD,  IDC_PARAM_LABEL_MAKER2_PASSWORD,
    IDC_PARAM_LABEL_CHECKER_ID,  IDC_PARAM_LABEL_CHECKER_PASSWORD, IDC_PARAM_MANDATORY_NOTE,
    IDC_PARAM_LABEL_PLR};

// What the save checks read: the boxes' texts, the codes, ids and rate trimmed of blanks.
struct SaveInput {
  std::string memberCode;
  std::string bankName;
  // The three user ids are trimmed, so blanks around an id cannot make two ids differ.
  std::string maker1;
  std::string maker2;
  std::string checker;
  // The passwords, the bank name and the e-mail are kept as typed, blanks included.
  std::string maker1Password;
  std::string maker2Password;
  std::string checkerPassword;
  std::string email;
  std::string plr;
};

// A check that Save makes, in order; the first that refuses stops the save.
struct SaveCheck {
  // The captureless lambdas in kSaveChecks convert to this plain function pointer.
  bool (*refuses)(const SaveInput& in);
  const char* message;
  const char* caption;
  ui::Icon icon;
  int focus;  // the box that takes the focus; 0: it stays where it is
};

// The e-mail and the connection name are not among the mandatory texts.
bool AnyMandatoryEmpty(const SaveInput& in) {
  for (const std::string* text :
       {&in.memberCode, &in.bankName, &in.maker1, &in.maker2, &in.checker, &in.maker1Password,
        &in.maker2Password, &in.checkerPassword, &in.plr})
    if (text->empty()) return true;
  return false;
}

constexpr ui::Icon kInformation = ui::Icon::Information;
constexpr ui::Icon kWarning = ui::Icon::Warning;
// An empty member code goes on to the id checks: with every box empty the two empty maker ids
// are the same, and the mandatory check refuses the empty code at the end.
constexpr SaveCheck kSaveChecks[] = {
    {[](const SaveInput& in) {
       return !in.memberCode.empty() && !IsWellFormedMemberCode(in.memberCode);
     },
     "Invalid Member Code - should contain 12 digits", kCaptionParametersSpaced, kInformation,
     IDC_PARAM_MEMBER_CODE},
    {[](const SaveInput& in) { return ui::EqualIgnoringCase(in.maker1, in.maker2); },
     "Maker1 and Maker2 User ID's are the same - Please use different names", kCaptionParameters,
     kInformation, IDC_PARAM_MAKER2_ID},
    {[](const SaveInput& in) { return ui::EqualIgnoringCase(in.maker2, in.checker); },
     "Maker2 and Checker User ID's are the same - Please use different names", kCaptionParameters,
     kInformation, IDC_PARAM_CHECKER_ID},
    {[](const SaveInput& in) { return ui::EqualIgnoringCase(in.maker1, in.checker); },
     "Maker1 and Checker User ID's are the same - Please use different names", kCaptionParameters,
     kInformation, IDC_PARAM_CHECKER_ID},
    {[](const SaveInput& in) { return !IsAcceptableEmailId(in.email); }, "Invalid Email ID",
     kCaptionParametersSpaced, kInformation, IDC_PARAM_EMAIL},
    {[](const SaveInput& in) { return IsPlrHundredOrMore(in.plr); },
     "Rate of interest cannot be greater than or equal to 100", kCaptionParameters, kWarning,
     IDC_PARAM_PLR},
    {[](const SaveInput& in) { return HasInvalidPlrCharacter(in.plr); }, "Invalid PLR value",
     kCaptionParameters, kWarning, IDC_PARAM_PLR},
    {AnyMandatoryEmpty, "Please enter all mandatory fields", kCaptionParametersSpaced, kInformation,
     0},
};

}  // namespace

// Wraps each mandatory label so that OnInitDialog can colour it.
CParameterDlg::CParameterDlg(ui::Toolkit& toolkit) : ui::Dialog(toolkit, ParameterTemplate()) {
  for (int id : kMandatoryLabels) mandatoryLabels_.emplace_back(control(id));
  SetKeyPreview([this](ui::Control* focused, ui::Key& key) { FilterKey(focused, key); });
  for (const ParameterBox& box : kBoxes) {
    // Every box except the server address refuses '|', the field separator of the parameter file;
    // OneLineField drops it again on save.
    if (box.id != IDC_PARAM_SERVER_ADDRESS) ui::RefuseCharacters(*this, box.id, "|");
  }
  On(IDC_PARAM_MEMBER_CODE, ui::Event::FocusOut, [this] { OnMemberCodeKillFocus(); });
  On(IDC_PARAM_ADDRESS, ui::Event::Change, [this] {
    // A change counts only while the address box has the focus, so text the dialog sets itself
    // does not allow Enter. Leaving the box withdraws it.
    if (focus() == &control(IDC_PARAM_ADDRESS)) enterAllowed_ = true;
  });
  On(IDC_PARAM_ADDRESS, ui::Event::FocusOut, [this] { enterAllowed_ = false; });
  On(IDC_PARAM_EDIT, ui::Event::Click, [this] { OnEdit(); });
  On(IDC_PARAM_MAKER1_CHANGE, ui::Event::Click, [this] { OnChangePassword(kTargetMaker1); });
  On(IDC_PARAM_MAKER2_CHANGE, ui::Event::Click, [this] { OnChangePassword(kTargetMaker2); });
  On(IDC_PARAM_CHECKER_CHANGE, ui::Event::Click, [this] { OnChangePassword(kTargetChecker); });
  On(IDC_PARAM_SAVE, ui::Event::Click, [this] { OnSave(); });
  On(IDC_PARAM_CLOSE, ui::Event::Click, [this] { OnCloseButton(); });
}

bool CParameterDlg::OnInitDialog() {
  for (const ParameterBox& box : kBoxes) {
    if (box.limit > 0) control(box.id).SetMaxLength(box.limit);
  }
  if (ParameterFileExists()) {
    // An unreadable file gives an empty set: the boxes come up blank, still in View mode.
    const ParameterSet stored = ReadParameterFile().value_or(ParameterSet{});
    for (const ParameterBox& box : kBoxes) SetDlgItemText(box.id, stored[box.field]);
    SetMode(Mode::View);
  } else {
    // Without a file, the server address and connection name get their defaults, though both boxes
    // stay locked until Edit.
    SetDlgItemText(IDC_PARAM_SERVER_ADDRESS, kDefaultServerAddress);
    SetDlgItemText(IDC_PARAM_CONNECTION_NAME, kDefaultConnectionName);
    SetMode(Mode::FirstRun);
  }
  for (ui::CColorLabel& label : mandatoryLabels_) label.SetLabelTextColor(kMandatoryLabelColor);
  return true;
}

void CParameterDlg::SetMode(Mode mode) {
  const bool firstRun = mode == Mode::FirstRun;
  const bool edit = mode == Mode::Edit;
  auto enable = [this](const auto& ids, bool on) {
    for (int id : ids) EnableDlgItem(id, on);
  };
  // Identity and user boxes open only on a first run. Afterwards the ids stay fixed, and passwords
  // change through the Change buttons in Edit mode.
  enable(kIdentityBoxes, firstRun);
  // The code boxes are never typed into; OnMemberCodeKillFocus fills them.
  enable(kCodeBoxes, false);
  enable(kDetailBoxes, firstRun || edit);
  enable(kUserBoxes, firstRun);
  EnableDlgItem(IDC_PARAM_SERVER_ADDRESS, edit);
  EnableDlgItem(IDC_PARAM_EMAIL, firstRun || edit);
  EnableDlgItem(IDC_PARAM_CONNECTION_NAME, edit);
  enable(kChangeButtons, edit);
  // The Edit button is enabled only in View, which OnCloseButton uses to tell View from Edit.
  EnableDlgItem(IDC_PARAM_EDIT, mode == Mode::View);
  EnableDlgItem(IDC_PARAM_SAVE, firstRun || edit);
  EnableDlgItem(IDC_PARAM_CLOSE, true);
}

bool CParameterDlg::IsFirstRun() const {
  // Only FirstRun enables both id boxes, so their state stands for the mode.
  return control(IDC_PARAM_MAKER1_ID).enabled() && control(IDC_PARAM_CHECKER_ID).enabled();
}

// Escape does nothing, and Enter only breaks a line of the address box that is being changed.
void CParameterDlg::FilterKey(ui::Control* focused, ui::Key& key) {
  if (key.code == ui::Key::kEscape) key.code = ui::Key::kNone;
  // Setting the code to kNone swallows the key.
  if (key.code == ui::Key::kEnter &&
      !(enterAllowed_ && focused && focused->id() == IDC_PARAM_ADDRESS))
    key.code = ui::Key::kNone;
}

void CParameterDlg::Inform(const char* text, const char* caption, ui::Icon icon) {
  toolkit().MessageBox(text, caption, ui::Buttons::Ok, icon);
}

// The boxes that a check names may be locked in this mode: SetFocus then leaves the focus where
// it is (the toolkit's focus contract).
void CParameterDlg::FocusBox(int id) {
  SetFocus(id);
}

void CParameterDlg::OnMemberCodeKillFocus() {
  const std::string memberCode = ui::TrimWhitespace(GetDlgItemText(IDC_PARAM_MEMBER_CODE));
  // An empty box has nothing to correct yet; Save's mandatory check still refuses it.
  if (memberCode.empty()) return;
  // For an accepted code, the groups go into the locked code boxes: "000100230045" gives bank 1,
  // zone 23 and branch 45. Otherwise OK returns the user to the box, and Cancel ends the whole
  // process with exit code 0.
  if (IsWellFormedMemberCode(memberCode)) {
    const MemberCodeGroups codes = SplitMemberCode(memberCode);
    SetDlgItemText(IDC_PARAM_BANK_CODE, codes.bank);
    SetDlgItemText(IDC_PARAM_ZONE_CODE, codes.zone);
    SetDlgItemText(IDC_PARAM_BRANCH_CODE, codes.branch);
    return;
  }
  const ui::Answer answer = toolkit().MessageBox(
      "Invalid MemberCode - should conatin 12 digits - to Correct press OK,to close form press "
      "Cancel",
      kCaptionParameters, ui::Buttons::OkCancel, ui::Icon::Information);
  if (answer == ui::Answer::Ok) {
    SetFocus(IDC_PARAM_MEMBER_CODE);
    return;
  }
  EndDialog(ui::IDCANCEL);
  toolkit().EndProcess(0);
}

void CParameterDlg::OnEdit() {
  SetMode(Mode::Edit);
  // The Edit button that held the focus is locked now; the first box that can change takes it.
  FocusBox(IDC_PARAM_PLR);
}

void CParameterDlg::OnChangePassword(const char* target) {
  // Set before the child dialog opens, so even a cancelled change makes Close warn about unsaved
  // passwords.
  passwordsChanged_ = true;
  // The Change buttons stay locked while the child is open; the inner block destroys it before
  // they are enabled again.
  for (int id : kChangeButtons) EnableDlgItem(id, false);
  {
    CChangePasswordDlg change(toolkit(), *this, target);
    change.DoModal();
  }
  for (int id : kChangeButtons) EnableDlgItem(id, true);
}

ParameterSet CParameterDlg::BoxesToParameters() const {
  ParameterSet parameters;
  for (const ParameterBox& box : kBoxes) {
    // Every box is written, locked ones included, with line breaks turned to blanks and '|'
    // dropped.
    parameters[box.field] = OneLineField(GetDlgItemText(box.id));
  }
  return parameters;
}

void CParameterDlg::OnSave() {
  const SaveInput input{
      .memberCode = ui::TrimWhitespace(GetDlgItemText(IDC_PARAM_MEMBER_CODE)),
      .bankName = GetDlgItemText(IDC_PARAM_BANK_NAME),
      .maker1 = ui::TrimWhitespace(GetDlgItemText(IDC_PARAM_MAKER1_ID)),
      .maker2 = ui::TrimWhitespace(GetDlgItemText(IDC_PARAM_MAKER2_ID)),
      .checker = ui::TrimWhitespace(GetDlgItemText(IDC_PARAM_CHECKER_ID)),
      .maker1Password = GetDlgItemText(IDC_PARAM_MAKER1_PASSWORD),
      .maker2Password = GetDlgItemText(IDC_PARAM_MAKER2_PASSWORD),
      .checkerPassword = GetDlgItemText(IDC_PARAM_CHECKER_PASSWORD),
      .email = GetDlgItemText(IDC_PARAM_EMAIL),
      .plr = ui::TrimWhitespace(GetDlgItemText(IDC_PARAM_PLR)),
  };
  // These copies are made before the checks and stay when the save is refused.
  g_strServerAddress = GetDlgItemText(IDC_PARAM_SERVER_ADDRESS);
  // The checker password comes from the untrimmed input. The server address, connection name and
  // PLR are read again as typed, untrimmed.
  g_strCheckerPassword = input.checkerPassword;
  g_strConnectionName = GetDlgItemText(IDC_PARAM_CONNECTION_NAME);
  g_strPlr = GetDlgItemText(IDC_PARAM_PLR);

  // Checks run in table order, and the first refusal stops the save. A PLR of "1a5" is refused as
  // 100 or more, because that check comes before the character check.
  for (const SaveCheck& check : kSaveChecks) {
    if (!check.refuses(input)) continue;
    Inform(check.message, check.caption, check.icon);
    if (check.focus != 0) FocusBox(check.focus);
    return;
  }
  if (!WriteParameterFile(BoxesToParameters())) {
    // Saying "saved" over a file that is not there would lock the branch out at the next login.
    Inform("The parameter file could not be written - the details have not been saved",
           kCaptionParametersSpaced, ui::Icon::Warning);
    return;
  }
  // The mode is read before EndDialog. On a first run, the login dialog opens from here after this
  // dialog has been ended.
  if (IsFirstRun()) {
    Inform("Parameter file created successfully", kCaptionParametersSpaced);
    passwordsChanged_ = false;
    saved_ = true;
    EndDialog(ui::IDOK);
    CLoginDlg login(toolkit());
    login.DoModal();
    return;
  }
  Inform("Details saved successfully", kCaptionParametersSpaced);
  saved_ = true;
  passwordsChanged_ = false;
  EndDialog(ui::IDOK);
}

void CParameterDlg::OnCloseButton() {
  // Pending password changes come first: OK drops them and closes, and Cancel keeps the dialog
  // open for Save.
  if (passwordsChanged_) {
    if (toolkit().MessageBox("Closing now will not register changes made to any passwords.\nTo "
                             "save changes press Cancel and then Save",
                             kCaptionParameters, ui::Buttons::OkCancel,
                             ui::Icon::Question) == ui::Answer::Ok) {
      passwordsChanged_ = false;
      EndDialog(ui::IDCANCEL);
    }
    return;
  }
  const bool firstRun = IsFirstRun();
  // An unsaved first run cannot close without ending the whole process.
  if (firstRun && !saved_) {
    if (toolkit().MessageBox(
            "Details have not been saved.Closing now will close the application - Continue?",
            kCaptionParameters, ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes) {
      EndDialog(ui::IDCANCEL);
      toolkit().EndProcess(0);
    }
    return;
  }
  bool allGiven = true;
  // The bank name is not among these, while the connection name is; a box holding only blanks
  // counts as given.
  for (int id : {IDC_PARAM_MEMBER_CODE, IDC_PARAM_MAKER1_ID, IDC_PARAM_MAKER2_ID,
                 IDC_PARAM_CHECKER_ID, IDC_PARAM_MAKER1_PASSWORD, IDC_PARAM_MAKER2_PASSWORD,
                 IDC_PARAM_CHECKER_PASSWORD, IDC_PARAM_CONNECTION_NAME, IDC_PARAM_PLR}) {
    if (GetDlgItemText(id).empty()) allGiven = false;
  }
  const bool viewMode = control(IDC_PARAM_EDIT).enabled();
  if (allGiven) {
    // With every field given, a saved first run, View mode or a finished save closes quietly. Edit
    // mode without a save asks first.
    if (firstRun || viewMode || saved_) {
      EndDialog(ui::IDCANCEL);
      return;
    }
    if (toolkit().MessageBox("Close without saving?", kCaptionParameters, ui::Buttons::YesNo,
                             ui::Icon::Question) == ui::Answer::Yes) {
      passwordsChanged_ = false;
      EndDialog(ui::IDCANCEL);
    }
    return;
  }
  // Outside a first run, missing fields do not stop Close.
  if (!firstRun) {
    EndDialog(ui::IDCANCEL);
    return;
  }
  if (toolkit().MessageBox(
          "Some Mandatory fields are missing.Closing now will close the application.Continue?",
          kCaptionParameters, ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes) {
    EndDialog(ui::IDCANCEL);
    toolkit().EndProcess(0);
  }
}

}  // namespace mirsa
