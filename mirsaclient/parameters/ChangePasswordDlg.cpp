/*
 * Changes one password box of the owning parameter dialog. The target picks the box, and OnOK
 * checks the old text against that box and writes the new one into it. Nothing reaches the
 * parameter file until the owner saves.
 */
#include "mirsaclient/parameters/ChangePasswordDlg.h"

#include <stdexcept>
#include <string>

#include "mirsaclient/resources/ParameterIds.h"
#include "mirsaclient/resources/PasswordIds.h"
#include "mirsaclient/resources/PasswordTemplates.h"
#include "mirsaclient/resources/Strings.h"
#include "ui/Text.h"
#include "ui/Toolkit.h"

namespace mirsa {
namespace {

// The parameter file keeps a password in at most this many characters.
constexpr int kPasswordWidth = 19;

// An unknown target throws, so the constructor fails before any dialog exists.
int PasswordBoxOf(std::string_view target) {
  if (target == kTargetChecker) return IDC_PARAM_CHECKER_PASSWORD;
  if (target == kTargetMaker1) return IDC_PARAM_MAKER1_PASSWORD;
  if (target == kTargetMaker2) return IDC_PARAM_MAKER2_PASSWORD;
  throw std::invalid_argument("no password of \"" + std::string(target) + "\"");
}

}  // namespace

CChangePasswordDlg::CChangePasswordDlg(ui::Toolkit& toolkit, ui::Dialog& owner,
                                       std::string_view target)
    : ui::Dialog(toolkit, ChangePasswordTemplate()),
      owner_(owner),
      ownerBox_(PasswordBoxOf(target)) {
  // The new password goes into the one-line parameter file.
  for (int id : {IDC_CHANGE_OLD, IDC_CHANGE_NEW, IDC_CHANGE_CONFIRM}) {
    // The 19-character limit matches the parameter dialog's password boxes.
    ui::RefuseCharacters(*this, id, "|");
    control(id).SetMaxLength(kPasswordWidth);
  }
}

bool CChangePasswordDlg::OnInitDialog() {
  SetFocus(IDC_CHANGE_OLD);
  // false goes with the focus having been placed here.
  return false;
}

void CChangePasswordDlg::Inform(const char* text) {
  toolkit().MessageBox(text, kCaptionParametersSpaced, ui::Buttons::Ok, ui::Icon::Information);
}

void CChangePasswordDlg::OnOK() {
  const std::string oldPassword = GetDlgItemText(IDC_CHANGE_OLD);
  const std::string newPassword = GetDlgItemText(IDC_CHANGE_NEW);
  const std::string confirmed = GetDlgItemText(IDC_CHANGE_CONFIRM);
  // The checks run in this order: empty new text is reported before a mismatch, and both before
  // the old password is looked at.
  if (newPassword.empty() || confirmed.empty()) {
    Inform("Password cannot be Null");
    SetFocus(IDC_CHANGE_NEW);
    return;
  }
  if (newPassword != confirmed) {
    Inform(" New Passwords do not match");
    SetFocus(IDC_CHANGE_NEW);
    return;
  }
  // The comparison is exact and untrimmed. It is made against what the owner's box holds now,
  // which may be a password already changed in the same session.
  if (owner_.GetDlgItemText(ownerBox_) != oldPassword) {
    Inform("Old Password does not match");
    SetFocus(IDC_CHANGE_OLD);
    return;
  }
  owner_.SetDlgItemText(ownerBox_, newPassword);
  Inform("Password Changed");
  EndDialog(ui::IDOK);
}

}  // namespace mirsa
