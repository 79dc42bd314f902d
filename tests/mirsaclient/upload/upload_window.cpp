// The upload dialog in a real window, for a session under Xvfb: upload_window <folder> <port>
// runs the checker's Upload in <folder> (which holds MIRSA/CHECKED/CHECKAPP.1) against an FTP
// server on 127.0.0.1:<port>, with the tests' branch and a scripted line.
#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "mirsaclient/upload/UploadDlg.h"
#include "platform/NetworkLayer.h"
#include "platform/dialer/ScriptedDialer.h"
#include "tests/mirsaclient/upload/TestBranch.h"
#include "ui/Toolkit.h"
#include "ui/qt/QtBackend.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::filesystem::current_path(argv[1]);
  QApplication application(argc, argv);
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  platform::NetworkLayer network;
  mirsa_test::LogInTestChecker();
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
