#include "mirsaclient/upload/UploadDlg.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <thread>
#include <vector>

#include "mirsaclient/entry/DateBoxes.h"
#include "mirsaclient/parameters/CheckerPasswordDlg.h"
#include "mirsaclient/resources/UploadIds.h"
#include "mirsaclient/resources/UploadTemplates.h"
#include "mirsaclient/shell/FileScrambler.h"
#include "mirsaclient/shell/ProcessState.h"
#include "mirsaclient/shell/WorkingDirs.h"
#include "mirsaclient/upload/DialStatusTexts.h"
#include "mirsaclient/upload/ProgressDlg.h"
#include "mirsaclient/upload/UploadFiles.h"
#include "mirsaclient/upload/UploadMessages.h"
#include "mirsaclient/upload/UploadPackage.h"
#include "mirsaclient/upload/WhileRepainting.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "ui/Toolkit.h"

namespace mirsa {

namespace fs = std::filesystem;

namespace {

constexpr ui::Color kOfficerLabelColor = 245;  // red 245, green 0, blue 0

// The officer's boxes take printable ASCII but '|' (a '|' would add fields to the trailer):
// a refused key sounds the tone; text that arrives otherwise loses what does not belong.
void AcceptOfficerText(ui::Dialog& dialog, int boxId) {
  dialog.OnKey(boxId, [&dialog](ui::Key& key) {
    if (!key.printable() || key.ctrl || IsOfficerCharacter(key.code)) return;
    key.code = ui::Key::kNone;
    dialog.toolkit().Tone(kRefusedKeyFrequency, kRefusedKeyDuration);
  });
  ui::Control& box = dialog.control(boxId);
  dialog.On(boxId, ui::Event::Change, [&box] {
    std::string text = box.text();
    std::erase_if(text, [](char c) { return !IsOfficerCharacter(static_cast<unsigned char>(c)); });
    if (text != box.text()) box.SetText(text);
  });
}

}  // namespace

// One press of Upload, from its start to its end. Whatever way it ends, it leaves no copy
// behind (backup, "TempOld.tlv", a staged package not sent), hangs up a line it dialled,
// and clears the status text; the checked file was never touched.
class CUploadDlg::Attempt {
 public:
  explicit Attempt(CUploadDlg& dialog) : dialog_(dialog), wait_(dialog.toolkit()) {}
  Attempt(const Attempt&) = delete;
  Attempt& operator=(const Attempt&) = delete;
  ~Attempt() {
    std::error_code ec;
    if (!staging_.empty()) fs::remove(staging_, ec);
    RemoveUploadBackups();
    if (dialog_.session_) dialog_.session_->Close();
    dialog_.session_.reset();
    dialog_.HangUpDialled();
    dialog_.Status("");
  }
  void Staged(fs::path staging) { staging_ = std::move(staging); }
  void Sent() { staging_.clear(); }  // the staged package is the sent one now

 private:
  CUploadDlg& dialog_;
  ui::Toolkit::WaitCursor wait_;
  fs::path staging_;
};

CUploadDlg::CUploadDlg(ui::Toolkit& toolkit, platform::Dialer& dialer, UploadSettings settings)
    : ui::Dialog(toolkit, UploadTemplate()),
      dialer_(dialer),
      settings_(std::move(settings)),
      officerLabel_(control(IDC_UPLOAD_OFFICER_LABEL)),
      designationLabel_(control(IDC_UPLOAD_DESIGNATION_LABEL)) {
  AcceptOfficerText(*this, IDC_UPLOAD_OFFICER);
  AcceptOfficerText(*this, IDC_UPLOAD_DESIGNATION);
  // Enter and Escape never reach the dialog; nothing at all does during an upload.
  SetKeyPreview([this](ui::Control*, ui::Key& key) {
    if (busy_ || key.code == ui::Key::kEnter || key.code == ui::Key::kEscape) {
      key.code = ui::Key::kNone;
    }
  });
  On(IDC_UPLOAD_BUTTON, ui::Event::Click, [this] { Upload(); });
  On(IDC_UPLOAD_CLOSE, ui::Event::Click, [this] { Finish(); });
}

CUploadDlg::~CUploadDlg() {
  HangUpDialled();
}

void CUploadDlg::OnClose() {
  Finish();
}

void CUploadDlg::Finish() {
  if (busy_) return;
  HangUpDialled();
  EndDialog(IDC_UPLOAD_CLOSE);
}

void CUploadDlg::Status(std::string_view text) {
  SetDlgItemText(IDC_UPLOAD_STATUS, text);
}

void CUploadDlg::NoDataToSend() {
  toolkit().MessageBox(kNoDataToSend, kCaptionTalvoClient, ui::Buttons::Ok, ui::Icon::Information);
}

platform::FtpSettings CUploadDlg::FtpSettings() const {
  platform::FtpSettings ftp;
  ftp.host = g_strServerAddress;
  ftp.port = settings_.ftpPort;
  ftp.userName = kUploadUser;
  ftp.password = kUploadPassword;
  ftp.activeMode = true;
  ftp.limits = settings_.ftpLimits;
  return ftp;
}

bool CUploadDlg::OnInitDialog() {
  nothingToSend_ = false;
  reachable_ = false;
  const ui::Answer answer = toolkit().MessageBox(kModemQuestion, kCaptionTalvoClientUpper,
                                                 ui::Buttons::YesNo, ui::Icon::Question, 1);
  if (answer != ui::Answer::Yes) {
    EndDialog(ui::IDCANCEL);
    return false;
  }
  Open();
  return true;
}

void CUploadDlg::Open() {
  CProgressDlg progress(toolkit());
  std::optional<ui::Toolkit::WaitCursor> wait(toolkit());
  try {
    progress.Create();
    progress.Show();
    progress.Step(kStatusInitializing, 2);
    officerLabel_.SetLabelTextColor(kOfficerLabelColor);
    designationLabel_.SetLabelTextColor(kOfficerLabelColor);
    if (!WorkingDirExists("SENT")) CreateWorkingDir("SENT");
    progress.Step(kStatusInitialised, 2);

    RepairInterruptedUpload();
    progress.Step(kStatusCheckingServer, 2);

    const std::optional<std::string> plain = ReadStoredFile(CheckedFilePath());
    progress.Step(kStatusCheckingData, 12);
    const int count = plain ? ApplicationCount(*plain) : 0;
    if (count <= 0) {
      progress.Close();
      if (plain) nothingToSend_ = true;
      NoDataToSend();
      EndDialog(ui::IDCANCEL);
      return;
    }
    ui::Control& info = control(IDC_UPLOAD_INFO);
    info.AddItem("TALVO User: " + g_strUserId);
    info.AddItem("Server: " + g_strServerAddress);
    info.AddItem("No. Of. Records: " + std::to_string(count));
    info.AddItem("Member Code : " + g_strMemberCode);

    progress.Step(kStatusCheckingConnections, 4);
    reachable_ = WhileRepainting(toolkit(), [ftp = FtpSettings()] {
      platform::FtpSession probe(ftp);
      const bool answered = probe.Connect().ok();
      probe.Close();
      return answered;
    });
    if (reachable_) progress.Step(kStatusServerReached, 3);

    Status("");
    progress.Close();
    wait.reset();
    nothingToSend_ = false;
  } catch (const fs::filesystem_error& error) {
    progress.Close();
    toolkit().MessageBox(error.what(), kCaptionTalvo);
  } catch (const std::exception&) {
    progress.Close();
    toolkit().MessageBox(kUnexpectedError, kCaptionTalvo);
  }
}

void CUploadDlg::Upload() {
  if (busy_) return;  // a click that reached the dialog during an upload
  if (nothingToSend_) {
    NoDataToSend();
    return;
  }
  // Until the attempt ends the dialog takes no input: keys are dropped by the key preview,
  // clicks and the close box by their handlers, pasted text by read-only boxes.
  struct Busy {
    CUploadDlg& d;
    explicit Busy(CUploadDlg& dialog) : d(dialog) { Set(true); }
    ~Busy() { Set(false); }
    void Set(bool busy) {
      d.busy_ = busy;
      d.control(IDC_UPLOAD_OFFICER).SetReadOnly(busy);
      d.control(IDC_UPLOAD_DESIGNATION).SetReadOnly(busy);
    }
  } busy(*this);
  Attempt attempt(*this);
  try {
    RunUpload(attempt);
  } catch (const fs::filesystem_error& error) {
    toolkit().MessageBox(error.what(), kCaptionTalvo);
  } catch (const std::exception&) {
    toolkit().MessageBox(kUnexpectedError, kCaptionTalvo);
  }
}

void CUploadDlg::RunUpload(Attempt& attempt) {
  if (!TakeUploadBackups()) {
    // The same answer as the opening's for a checked file that is not there.
    if (!fs::exists(CheckedFilePath())) {
      NoDataToSend();
    } else {
      toolkit().MessageBox(kTemporaryFileFailed, kCaptionTalvoClient, ui::Buttons::Ok,
                           ui::Icon::Information);
    }
    return;
  }
  const std::optional<std::string> plain = ReadStoredFile(CheckedFilePath());
  if (!plain || TextLines(*plain).size() < 3 || !IsPathCode(g_strBankCode) ||
      !IsPathCode(g_strZoneCode) || !IsPathCode(g_strBranchCode)) {
    NoDataToSend();
    return;
  }
  const std::string name = std::string(TrimmedText(GetDlgItemText(IDC_UPLOAD_OFFICER)));
  const std::string designation = std::string(TrimmedText(GetDlgItemText(IDC_UPLOAD_DESIGNATION)));
  if (name.empty() || designation.empty()) {
    toolkit().MessageBox(kEnterOfficer, kCaptionTalvoClient, ui::Buttons::Ok, ui::Icon::Warning);
    return;
  }
  const platform::LocalDateTime ackTime = platform::Clock::Now();
  const std::string acknowledgement = AcknowledgementText(name, designation, ackTime);

  CCheckerPasswordDlg password(toolkit());
  password.DoModal();
  if (password.passwordResult() == kCheckerPasswordCancelled) return;
  if (password.passwordResult() != kCheckerPasswordRight) {
    toolkit().MessageBox(kInvalidPassword, kCaptionTalvoClient);
    return;
  }
  if (toolkit().MessageBox(acknowledgement, kCaptionAcknowledgement, ui::Buttons::OkCancel,
                           ui::Icon::None, 1) != ui::Answer::Ok) {
    return;
  }
  if (!DialIfNeeded()) {
    toolkit().MessageBox(kErrorConnectingDevice, kCaptionSystemError);
    return;
  }
  if (!CheckVersion()) return;
  Transfer(attempt, *plain, name, designation, ackTime);
}

bool CUploadDlg::DialIfNeeded() {
  if (reachable_) return true;
  if (!dialer_.Dial(g_strConnectionName, kUploadUser, kUploadPassword)) return false;
  dialled_ = true;
  // Each new state's text once, in order, until the line is up, goes down, reports an error
  // or stays silent too long; the window only repaints meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + settings_.dialLimit;
  std::string shown;
  for (;;) {
    const std::uint32_t state = dialer_.state();
    const std::uint32_t error = dialer_.error();
    const std::string_view text = DialStatusText(state);
    if (text != shown) {
      shown = std::string(text);
      Status(shown);
    }
    if (state == platform::kDialConnected && error == 0) return true;
    if (state == platform::kDialDisconnected || error != 0 ||
        std::chrono::steady_clock::now() >= deadline) {
      HangUpDialled();  // cancels the activation
      return false;
    }
    toolkit().ProcessEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void CUploadDlg::HangUpDialled() {
  if (!dialled_) return;
  dialled_ = false;
  dialer_.HangUp();
}

void CUploadDlg::EndAfterVersionCheck(const char* message, ui::Icon icon) {
  toolkit().MessageBox(message, kCaptionUpload, ui::Buttons::Ok, icon);
  session_->Close();
  HangUpDialled();
  reachable_ = false;
  EndDialog(ui::IDCANCEL);
}

bool CUploadDlg::CheckVersion() {
  session_ = std::make_unique<platform::FtpSession>(FtpSettings());
  std::string version;
  const platform::FtpResult fetched = WhileRepainting(toolkit(), [this, &version] {
    return session_->GetBytes(kVersionFilePath, version, kVersionFileLimit);
  });
  if (!fetched) {
    EndAfterVersionCheck(kVersionNotVerified, ui::Icon::Error);
    return false;
  }
  if (!VersionAccepted(version)) {
    EndAfterVersionCheck(kOlderVersion, ui::Icon::Information);
    return false;
  }
  return true;
}

void CUploadDlg::Transfer(Attempt& attempt, const std::string& plainChecked,
                          const std::string& name, const std::string& designation,
                          const platform::LocalDateTime& ackTime) {
  platform::FtpSession& session = *session_;
  const auto failed = [this](const char* text, ui::Icon icon) {
    Status(kStatusTransferError);
    HangUpDialled();
    toolkit().MessageBox(text, kCaptionTalvo, ui::Buttons::Ok, icon);
  };

  // A name free both in SENT and on the server: zone 2 + branch 34 and zone 23 + branch 4
  // give the same name in the same second, so a taken name moves on by a second.
  platform::LocalDateTime moment = platform::Clock::Now();
  std::string remoteName;
  for (;;) {
    remoteName = RemoteName(moment, g_strZoneCode, g_strBranchCode, g_strBankCode);
    std::error_code ec;
    if (!fs::exists(SentPath(remoteName), ec) && !fs::exists(StagingPath(remoteName), ec)) {
      const platform::FtpResult taken = WhileRepainting(
          toolkit(), [&] { return session.LookUpFile(kPackageFolder + remoteName); });
      if (taken.error == platform::FtpErrorKind::FileAbsent) break;
      if (!taken) return failed(kTransferError, ui::Icon::Error);
    }
    moment = NextSecond(moment);
  }
  const std::string remotePath = kPackageFolder + remoteName;

  Status(kStatusReadingFiles);
  const std::string package = PackageText(plainChecked, ackTime, name, designation);
  const fs::path staging = StagingPath(remoteName);
  if (!fs::is_directory(SentFolderPath()) ||
      !platform::ReplaceFileAtomically(staging, StoredForm(package),
                                       platform::FileAccess::OwnerOnly)) {
    const std::string text = "The package could not be written to " + staging.string() + ".";
    Status(kStatusTransferError);
    HangUpDialled();
    toolkit().MessageBox(text, kCaptionTalvo);
    return;
  }
  attempt.Staged(staging);

  Status(kStatusInitializingTransfer);
  Status(kStatusTransferring);
  const platform::FtpResult put =
      WhileRepainting(toolkit(), [&] { return session.PutFile(staging, remotePath); });
  SetDlgItemText(IDC_UPLOAD_OFFICER, "");
  SetDlgItemText(IDC_UPLOAD_DESIGNATION, "");
  platform::FtpResult found =
      WhileRepainting(toolkit(), [&] { return session.LookUpFile(remotePath); });
  if (put && found.error == platform::FtpErrorKind::TransferFailed) {
    // The server confirmed the put and then dropped the line: ask once more on a new one.
    session.Close();
    found = WhileRepainting(toolkit(), [&] { return session.LookUpFile(remotePath); });
  }

  if (put && found) {
    // The server has the package: nothing puts these applications back any more.
    attempt.Sent();
    // The local steps' errors come after the news that the server has the package.
    std::vector<std::string> localErrors;
    std::error_code ec;
    fs::rename(staging, SentPath(remoteName), ec);
    if (ec) {
      localErrors.push_back(staging.string() + " could not be renamed to " +
                            SentPath(remoteName).string() + ": " + ec.message());
    }
    fs::remove(CheckedFilePath(), ec);
    if (ec) {
      localErrors.push_back(CheckedFilePath().string() + " could not be deleted: " + ec.message());
    }
    Status(kStatusTransferred);
    toolkit().MessageBox(kTransferSucceeded, kCaptionTalvo, ui::Buttons::Ok, ui::Icon::Information);
    control(IDC_UPLOAD_INFO).ClearItems();
    nothingToSend_ = true;
    session.Close();
    HangUpDialled();
    for (const std::string& error : localErrors) toolkit().MessageBox(error, kCaptionTalvo);
    return;
  }
  // Not sent: a package the server kept anyway (stored, then refused; partial; not listed)
  // is taken off again, so that the next upload does not leave two.
  WhileRepainting(toolkit(), [&] { return session.DeleteFile(remotePath); });
  if (put && found.error == platform::FtpErrorKind::FileAbsent) {
    toolkit().MessageBox(kTransferError, kCaptionTalvo, ui::Buttons::Ok, ui::Icon::Error);
    session.Close();
    HangUpDialled();
    reachable_ = false;
    return;
  }
  failed(kTransferError, ui::Icon::Error);
}

}  // namespace mirsa
