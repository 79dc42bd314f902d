// The application commands of the main window: the common first steps and the launch checks of
// Add, Modify, Delete and Verify, and the life of the one application form seen from here.
#include <filesystem>
#include <system_error>

#include "mirsaclient/entry/ApplicationForm.h"
#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/entry/Districts.h"
#include "mirsaclient/entry/RecordNavBar.h"
#include "mirsaclient/entry/checks/CheckState.h"
#include "mirsaclient/resources/NavigationIds.h"
#include "mirsaclient/shell/MainFrame.h"
#include "mirsaclient/shell/ProcessState.h"
#include "mirsaclient/shell/WorkingDirs.h"
#include "ui/Toolkit.h"

namespace mirsa {
namespace {

bool MakeSureWorkingDirExists(const char* name) {
  return WorkingDirExists(name) || CreateWorkingDir(name);
}

// Only the presence of some entry is tested, not that of the makers' record file.
bool NewFolderHasEntries() {
  std::error_code ec;
  const std::filesystem::path folder = ClientPath("\\MIRSA\\New");
  if (!std::filesystem::is_directory(folder, ec)) return false;
  return std::filesystem::directory_iterator(folder, ec) != std::filesystem::directory_iterator();
}

}  // namespace

void CMainFrame::LaunchForm(char mode) {
  TheCheckState().ClearVisitedMarks();
  if (!DistrictsFileAvailable()) {
    toolkit().MessageBox(kNoDistrictsMessage, kCaptionTalvoSpacedClient, ui::Buttons::Ok,
                         ui::Icon::Warning);
    g_bFormOpen = false;
    return;
  }
  if (mode == kModeAdd) {
    if (!MakeSureWorkingDirExists("NEW")) return;
    navBar_->SetAllFlags(true);
    navBar_->ShowBar(true);
    g_pApplicationForm = nullptr;
    SetApplicationCommandsAvailable(false);
  } else {
    if (!NewFolderHasEntries()) {
      toolkit().MessageBox(kNoRecordsMessage, kCaptionTalvoSpacedClient, ui::Buttons::Ok,
                           ui::Icon::Warning);
      g_bFormOpen = false;
      return;
    }
    navBar_->ShowBar(true);
    SetApplicationCommandsAvailable(false);
    if (!MakeSureWorkingDirExists(mode == kModeVerify ? "Checked" : "New")) {
      // No form will set them back: the commands stay available and the bar goes.
      SetApplicationCommandsAvailable(true);
      navBar_->ShowBar(false);
      return;
    }
  }
  // A modeless window without parent that owns itself: it is destroyed after the event in
  // which it closes.
  CApplicationForm& form = toolkit().Keep(std::make_unique<CApplicationForm>(toolkit(), *navBar_));
  g_pApplicationForm = &form;
  form.Create();
  form.Show();
  if (form.OpenInMode(mode))
    g_bFormOpen = true;
  else
    g_pApplicationForm = nullptr;
}

void CMainFrame::OnBarCommand(int id) {
  CApplicationForm* form = g_pApplicationForm;
  if (!form) return;
  switch (id) {
    case IDC_BAR_FIRST:
      form->First();
      break;
    case IDC_BAR_PREVIOUS:
      form->Previous();
      break;
    case IDC_BAR_NEXT:
      form->Next();
      break;
    case IDC_BAR_LAST:
      form->Last();
      break;
    case IDC_BAR_FIND:
      if (form->mode() != kModeAdd) form->RunFindDialog();
      break;
    default:
      break;
  }
}

}  // namespace mirsa
