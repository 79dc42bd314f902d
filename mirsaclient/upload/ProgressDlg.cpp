#include "mirsaclient/upload/ProgressDlg.h"

#include "mirsaclient/resources/UploadIds.h"
#include "mirsaclient/resources/UploadTemplates.h"
#include "ui/Toolkit.h"

namespace mirsa {

namespace {
constexpr int kOpeningSteps = 2 + 2 + 2 + 12 + 4 + 3;  // the bar is full when the opening is
}

CProgressDlg::CProgressDlg(ui::Toolkit& toolkit) : ui::Dialog(toolkit, ProgressTemplate()) {}

CProgressDlg::~CProgressDlg() {
  Close();
}

bool CProgressDlg::OnInitDialog() {
  control(IDC_PROGRESS_BAR).SetRange(0, kOpeningSteps);
  control(IDC_PROGRESS_BAR).SetPosition(0);
  return false;
}

void CProgressDlg::Step(std::string_view status, int amount) {
  SetDlgItemText(IDC_PROGRESS_STATUS, status);
  ui::Control& bar = control(IDC_PROGRESS_BAR);
  bar.SetPosition(bar.position() + amount);
  toolkit().ProcessEvents();  // lets a real window paint the step
}

void CProgressDlg::Close() {
  if (isCreated()) Destroy();
}

}  // namespace mirsa
