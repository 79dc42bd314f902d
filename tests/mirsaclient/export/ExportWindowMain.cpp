// The export dialog alone in a real window, in the current directory's working folders, for a
// developer who wants to see it without logging in: the bank code comes from the branch's
// parameter file when there is one ("MIRSA/Param.tlv"), else from the first argument.
#include <QApplication>

#include "mirsaclient/export/ExportDlg.h"
#include "mirsaclient/shell/ParameterFile.h"
#include "mirsaclient/shell/ProcessState.h"
#include "ui/Toolkit.h"
#include "ui/qt/QtBackend.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  if (const auto parameters = mirsa::ReadParameterFile()) {
    mirsa::g_strBankCode = (*parameters)[mirsa::kBankCode];
  } else if (argc > 1) {
    mirsa::g_strBankCode = argv[1];
  }
  try {
    mirsa::RunExportDialog(toolkit);
    return 0;
  } catch (const ui::ProcessEnd& end) {
    return end.exitCode;
  }
}
