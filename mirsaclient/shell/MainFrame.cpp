/*
 * Builds the main window: the frame sets its title, status panes, menu, accelerators and the
 * docked navigation bar, and the view paints the picture on a grey field and, on its first paint,
 * posts the start-up sequence. Menu and accelerator commands first pass IsCommandEnabled, which
 * weighs the role and the process-wide flags. They then start a form or a utility dialog, enter
 * context-help mode, or go on to the bar handler. Help opens only on alternate requests.
 */
#include "mirsaclient/shell/MainFrame.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "mirsaclient/entry/ApplicationForm.h"
#include "mirsaclient/entry/RecordNavBar.h"
#include "mirsaclient/export/ExportDlg.h"
#include "mirsaclient/parameters/ParameterDlg.h"
#include "mirsaclient/resources/MainMenuIds.h"
#include "mirsaclient/resources/NavigationIds.h"
#include "mirsaclient/resources/Pictures.h"
#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/shell/AboutDlg.h"
#include "mirsaclient/shell/ProcessState.h"
#include "mirsaclient/upload/UploadDlg.h"
#include "platform/CaseBlindPath.h"
#include "platform/ProgramDir.h"
#include "ui/Toolkit.h"

namespace mirsa {

CMIRSAClientView::CMIRSAClientView(ui::Toolkit& toolkit, std::function<void()> startUp)
    : toolkit_(toolkit), startUp_(std::move(startUp)) {
  // The view starts with no form open and every application command available.
  g_pApplicationForm = nullptr;
  SetApplicationCommandsAvailable(true);
}

ui::Point CMIRSAClientView::PictureOrigin(ui::Size client) {
  // For a client of 800 by 600 the origin is (248, 173); a client narrower than 304 gives a
  // negative x, for example 300 wide gives -2.
  return {(client.width - kMainPictureWidth) / 2, (client.height - kMainPictureHeight) / 2};
}

void CMIRSAClientView::OnDraw(ui::Canvas& canvas, ui::Size client) {
  canvas.Fill(kViewBackground);
  canvas.DrawPicture(MainPicture(), PictureOrigin(client));
  if (!firstPaint_) return;
  firstPaint_ = false;
  // The start-up's modal dialogs run once this paint has finished.
  toolkit_.Post(startUp_);
}

// The title reads "TALVOClient - Korvex".
CMainFrame::CMainFrame(ui::Toolkit& toolkit, std::function<void()> startUp)
    : ui::FrameWindow(toolkit, std::string(kWindowTitle) + " - " + kDocumentTitle),
      view_(toolkit, std::move(startUp)),
      navBar_(std::make_unique<CRecordNavBar>(toolkit)) {
  SetStatusPanes({kIdleMessage, kIndicatorCaps, kIndicatorNum, kIndicatorScroll});
  SetMenu(MainMenu());
  // Docked at the top, hidden until a form opens; its buttons are the frame's commands.
  SetDialogBar(navBar_.get());
  // Each show or hide request of the bar is passed to the frame, which shows or hides it as its
  // dialog bar.
  navBar_->SetShowHandler([this](bool show) { ShowDialogBar(show); });
  SetAccelerators(
      {{ui::Key{ui::Key::kF1}, ID_HELP}, {ui::Key{ui::Key::kF1, /*shift=*/true}, ID_CONTEXT_HELP}});
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::IsCommandEnabled(int command) const {
  // Verify and the three utilities need the checker role; Add, Modify and Delete follow only their
  // flags, and the bar's buttons follow the bar.
  const bool checker = g_strUserRole == kRoleChecker;
  switch (command) {
    case ID_APPLICATION_ADD:
      return g_bAddEnabled;
    case ID_APPLICATION_MODIFY:
      return g_bModifyEnabled;
    case ID_APPLICATION_DELETE:
      return g_bDeleteEnabled;
    case ID_APPLICATION_VERIFY:
      return checker && g_bVerifyEnabled;
    case ID_UTILITIES_PARAMETER:
    case ID_UTILITIES_UPLOAD:
    case ID_UTILITIES_FILE_EXPORT:
      return checker;
    case IDC_BAR_FIRST:
    case IDC_BAR_PREVIOUS:
    case IDC_BAR_NEXT:
    case IDC_BAR_LAST:
    case IDC_BAR_FIND:
      return navBar_->IsButtonEnabled(command);
    default:
      // Commands not listed here, such as About, Help and Exit, are always available.
      return true;
  }
}

void CMainFrame::OnCommand(int command) {
  // The check is repeated here, so an accelerator or a bar click cannot run a disabled command.
  if (!IsCommandEnabled(command)) return;
  // In context-help mode a click on a command asks for help instead of running it.
  if (contextHelpMode_ && command != ID_CONTEXT_HELP) {
    OnContextHelpClick();
    return;
  }
  switch (command) {
    case ID_APPLICATION_ADD:
      LaunchForm(kModeAdd);
      break;
    case ID_APPLICATION_MODIFY:
      LaunchForm(kModeModify);
      break;
    case ID_APPLICATION_DELETE:
      LaunchForm(kModeDelete);
      break;
    case ID_APPLICATION_VERIFY:
      LaunchForm(kModeVerify);
      break;
    case ID_APPLICATION_EXIT:
      OnCloseRequest();
      break;
    case ID_UTILITIES_PARAMETER:
      OnParameter();
      break;
    case ID_UTILITIES_UPLOAD:
      OnUpload();
      break;
    case ID_UTILITIES_FILE_EXPORT:
      OnFileExport();
      break;
    case ID_APP_ABOUT:
      OnAbout();
      break;
    case ID_HELP_FINDER:
    case ID_HELP:
      OnHelp();
      break;
    case ID_CONTEXT_HELP:
      contextHelpMode_ = true;
      break;
    default:
      // Unknown ids also land here; OnBarCommand ignores any id that is not a bar button, and does
      // nothing when no form is open.
      OnBarCommand(command);
      break;
  }
}

void CMainFrame::OnContextHelpClick() {
  // Only the first click after Shift+F1 opens help; the mode is cleared before the help is asked
  // for.
  if (!contextHelpMode_) return;
  contextHelpMode_ = false;
  OnHelp();
}

void CMainFrame::OnCloseRequest() {
  if (toolkit().MessageBox("Are you sure you want to exit?", kCaptionTalvo, ui::Buttons::YesNo,
                           ui::Icon::Question) != ui::Answer::Yes)
    return;
  // An open form runs its own closing steps before the frame closes and the process ends.
  if (g_bFormOpen && g_pApplicationForm) g_pApplicationForm->CloseProcedure();
  Close();
  toolkit().EndProcess(0);
}

void CMainFrame::OnParameter() {
  CParameterDlg parameters(toolkit());
  parameters.DoModal();
}

void CMainFrame::OnUpload() {
  navBar_->ShowBar(false);
  // The bar is hidden while the modal upload runs.
  RunUploadDialog(toolkit());
  if (g_pApplicationForm) navBar_->ShowBar(true);  // a form still open keeps its bar
}

void CMainFrame::OnFileExport() {
  RunExportDialog(toolkit());
}

void CMainFrame::OnAbout() {
  CAboutDlg about(toolkit());
  about.DoModal();
}

namespace {

// The branch's own help file when the working folder holds one; else the user guide installed
// with the program (<prefix>/share/doc/mirsaclient/guide); else the help file's name, for the
// desktop to say that it is missing.
std::filesystem::path HelpDocument() {
  const std::filesystem::path helpFile = platform::BelowCurrentDir(kHelpFileName);
  std::error_code ec;
  // An error in the existence check counts as absent, so an unreadable working folder falls
  // through to the guide.
  if (std::filesystem::exists(helpFile, ec)) return helpFile;
  const std::filesystem::path guide =
      (platform::ProgramDir() / "../share/doc/mirsaclient/guide/index.html").lexically_normal();
  return std::filesystem::exists(guide, ec) ? guide : helpFile;
}

}  // namespace

// Every other request opens the help: the first, third, fifth and so on.
void CMainFrame::OnHelp() {
  if (helpRequests_++ % 2 != 0) return;
  toolkit().ShellOpen(HelpDocument());
}

}  // namespace mirsa
