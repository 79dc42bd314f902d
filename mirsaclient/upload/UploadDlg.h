#pragma once
// Dialog 140: the upload of the checked applications. The checker enters the authorised
// officer's name and designation, gives the checker password and accepts the lender's
// acknowledgement; the dialog dials the line when the server cannot be reached without it,
// checks the version file, and puts the package on the server.
//
// The network work runs on a worker thread while the dialog only repaints: during an upload
// it takes no input (a second Upload, Close, the close box, keys are dropped).

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/dialer/Dialer.h"
#include "platform/ftp/FtpSession.h"
#include "ui/ColorLabel.h"
#include "ui/Dialog.h"
#include "ui/MessageBox.h"

namespace mirsa {

class CProgressDlg;

// What the program fixes and tests may change.
struct UploadSettings {
  std::uint16_t ftpPort = 21;
  platform::FtpLimits ftpLimits;
  // A line that is not up this long after the dial was accepted is given up.
  std::chrono::milliseconds dialLimit{120'000};
};

class CUploadDlg : public ui::Dialog {
 public:
  CUploadDlg(ui::Toolkit& toolkit, platform::Dialer& dialer, UploadSettings settings = {});
  ~CUploadDlg() override;

  bool nothingToSend() const { return nothingToSend_; }
  // "The server is reachable without a dial" (the probe at opening).
  bool serverReachable() const { return reachable_; }
  // "This dialog dialled a line" that is still up.
  bool lineDialled() const { return dialled_; }
  bool uploading() const { return busy_; }

 protected:
  bool OnInitDialog() override;
  void OnClose() override;

 private:
  class Attempt;

  void Open();
  void Upload();
  void RunUpload(Attempt& attempt);
  bool DialIfNeeded();
  void HangUpDialled();
  bool CheckVersion();
  void Transfer(Attempt& attempt, const std::string& plainChecked, const std::string& name,
                const std::string& designation, const platform::LocalDateTime& ackTime);
  void EndAfterVersionCheck(const char* message, ui::Icon icon);
  void Status(std::string_view text);
  void NoDataToSend();
  void Finish();  // the Close button and the close box
  platform::FtpSettings FtpSettings() const;

  platform::Dialer& dialer_;
  UploadSettings settings_;
  ui::CColorLabel officerLabel_;
  ui::CColorLabel designationLabel_;
  std::unique_ptr<platform::FtpSession> session_;
  bool nothingToSend_ = false;
  bool reachable_ = false;
  bool dialled_ = false;
  bool busy_ = false;
};

// The main window's Upload command: runs the dialog on the desktop's dial-up line.
void RunUploadDialog(ui::Toolkit& toolkit);

}  // namespace mirsa
