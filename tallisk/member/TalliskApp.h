#pragma once
// The calculator's start: the member is known from the header file of the current year, or
// identifies itself in the member ID dialog (whose acceptance cuts the account list down to
// its accounts); then the entry form is shown.

#include <filesystem>
#include <memory>

#include "platform/FolderLock.h"
#include "tallisk/member/TalliskSession.h"
#include "ui/Toolkit.h"

namespace tallisk {

class frmPeriodicalData;

// The lock file of the program directory: one calculator per folder.
inline constexpr const char* kFolderLockName = ".tallisk.lock";

class TalliskApp {
 public:
  // `uploadServer`: where the output file goes (the trust's server unless a test names one).
  TalliskApp(ui::Toolkit& toolkit, std::filesystem::path programDir,
             FtpServerAddress uploadServer = {});
  ~TalliskApp();

  // Answers true when the entry form is shown (it ends the process when it closes), false when
  // the member ID dialog was cancelled and the program is to end. First of all it takes the
  // program directory's lock, kept while the object lives: a second calculator on the folder
  // says so and ends the process before it reads or writes anything.
  bool Start();

  TalliskSession& session() { return session_; }
  frmPeriodicalData* mainForm() const { return form_.get(); }

 private:
  void ShowMainForm();

  void LockProgramDir();

  ui::Toolkit& toolkit_;
  platform::FolderLock folderLock_;
  TalliskSession session_;
  std::unique_ptr<frmPeriodicalData> form_;
};

}  // namespace tallisk
