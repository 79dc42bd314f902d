/*
 * Runs the upload dialog modally over a dialer that outlives it.
 */
#include "mirsaclient/upload/UploadDlg.h"
#include "platform/dialer/NmDialer.h"

namespace mirsa {

void RunUploadDialog(ui::Toolkit& toolkit) {
  platform::NmDialer line;
  CUploadDlg upload(toolkit, line);
  upload.DoModal();
}

}  // namespace mirsa
