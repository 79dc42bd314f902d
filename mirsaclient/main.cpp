// MIRSAClient: the application-entry client of the branch. It works in its current directory;
// "--user-folder" (the desktop entry's) first enters the user's own working folder.
#include <QApplication>
#include <QDir>
#include <string_view>

#include "mirsaclient/shell/MIRSAClientApp.h"
#include "mirsaclient/shell/UserWorkingFolder.h"
#include "platform/NetworkLayer.h"
#include "ui/Toolkit.h"
#include "ui/qt/QtBackend.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc > 1 && std::string_view(argv[1]) == "--user-folder") {
    // An installed client ships the districts file in <prefix>/share/mirsaclient.
    const std::filesystem::path shared =
        QCoreApplication::applicationDirPath().toStdString() + "/../share/mirsaclient";
    mirsa::EnterUserWorkingFolder(QDir::homePath().toStdString(), shared / "DISTRICTS.TXT");
  }
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  mirsa::CMIRSAClientApp client(toolkit, [] { return platform::StartNetworkLayer(); });
  try {
    client.InitInstance();
    return backend.Exec();
  } catch (const ui::ProcessEnd& end) {
    return end.exitCode;
  }
}
