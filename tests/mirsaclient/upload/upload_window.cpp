// The upload dialog in a real window, for a session under Xvfb: upload_window <folder> <port>
// runs the checker's Upload in <folder> (which holds MIRSA/CHECKED/CHECKAPP.1) against an FTP
// server on 127.0.0.1:<port>, with the tests' branch and a scripted line.
#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "mirsaclient/shell/ProcessState.h"
#include "mirsaclient/upload/UploadDlg.h"
#include "platform/NetworkLayer.h"
#include "platform/dialer/ScriptedDialer.h"
#include "ui/Toolkit.h"
#include "ui/qt/QtBackend.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::filesystem::current_path(argv[1]);
  QApplication application(argc, argv);
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  platform::NetworkLayer network;
  mirsa::g_strMemberCode = "000100020003";
  mirsa::g_strBankCode = "1";
  mirsa::g_strZoneCode = "2";
  mirsa::g_strBranchCode = "3";
  mirsa::g_strCheckerPassword = "Check";
  mirsa::g_strServerAddress = "127.0.0.1";
  mirsa::g_strConnectionName = "My Connection";
  mirsa::g_strUserId = "CHECKER";
  mirsa::g_strUserRole = mirsa::kRoleChecker;
  platform::ScriptedDialer line;
  mirsa::UploadSettings settings;
  settings.ftpPort = static_cast<std::uint16_t>(std::atoi(argv[2]));
  try {
    mirsa::CUploadDlg upload(toolkit, line, settings);
    upload.DoModal();
  } catch (const ui::ProcessEnd& end) {
    return end.exitCode;
  }
  return 0;
}
