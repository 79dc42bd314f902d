/*
 * Starts the calculator: takes the program folder's lock, then learns the member either from the
 * first field of the current year's header file or, when there is no header file, from the member
 * ID dialog, and then shows the entry form. The session is filled before the form is made, because
 * the form takes the member ID, the file paths and the account list from it. Accepting the dialog
 * cuts the account list down, and the result decides whether the list counts as loaded.
 */
#include "tallisk/member/TalliskApp.h"

#include <system_error>

#include "platform/TextMode.h"
#include "tallisk/MsgBox.h"
#include "tallisk/member/MemberSearch.h"
#include "tallisk/member/dlgMemid.h"
#include "tallisk/records/TextLines.h"
#include "tallisk/records/frmPeriodicalData.h"

namespace tallisk {

namespace fs = std::filesystem;

TalliskApp::TalliskApp(ui::Toolkit& toolkit, fs::path programDir, FtpServerAddress uploadServer)
    : toolkit_(toolkit) {
  session_.files.programDir = std::move(programDir);
  session_.uploadServer = std::move(uploadServer);
}

TalliskApp::~TalliskApp() = default;

void TalliskApp::LockProgramDir() {
  const fs::path& dir = session_.files.programDir;
  // Only a lock held by another instance stops the start; any other result lets it go on.
  if (folderLock_.Acquire(dir / kFolderLockName) != platform::FolderLock::Result::HeldElsewhere)
    return;
  MsgBox(toolkit_, "The program is already running in this folder: " + dir.string(), kProgramTitle,
         ui::Buttons::Ok, ui::Icon::Information);
  toolkit_.EndProcess(1);
}

bool TalliskApp::Start() {
  LockProgramDir();
  std::error_code ec;
  session_.accounts.SetLoaded(fs::exists(session_.files.AccountList(), ec));

  const fs::path header = session_.files.Header(CurrentYear());
  if (fs::exists(header, ec)) {
    const auto text = ReadFileText(header);
    // An unreadable or empty header gives an empty member ID and the form still opens; a first
    // line without "|" is taken whole as the ID.
    const std::string_view first = text ? platform::FirstLine(*text) : std::string_view();
    session_.currentMemberId = std::string(first.substr(0, first.find('|')));
    ShowMainForm();
    return true;
  }

  dlgMemid memberDialog(toolkit_, session_.files);
  if (memberDialog.DoModal() != ui::IDOK) return false;
  switch (CutDownAccountList(session_.files, memberDialog.memberId())) {
    case CutDownResult::ListMissing:
      MsgBox(toolkit_, "TVPANS file missing\r\nPlease Contact TALVO");
      session_.accounts.SetLoaded(false);
      break;
    case CutDownResult::Done:
      session_.accounts.SetLoaded(true);
      break;
    case CutDownResult::Unchanged:  // the full list stays and serves as well
      break;
  }
  session_.currentMemberId = memberDialog.memberId();
  ShowMainForm();
  return true;
}

void TalliskApp::ShowMainForm() {
  form_ = std::make_unique<frmPeriodicalData>(toolkit_, session_);
  form_->Create();
  form_->Show();
}

}  // namespace tallisk
