/*
 * Builds the about box from its template and, when the dialog initialises, puts the about picture
 * into its picture control.
 */
#include "mirsaclient/shell/AboutDlg.h"

#include "mirsaclient/resources/NavigationIds.h"
#include "mirsaclient/resources/NavigationTemplates.h"
#include "mirsaclient/resources/Pictures.h"

namespace mirsa {

CAboutDlg::CAboutDlg(ui::Toolkit& toolkit) : ui::Dialog(toolkit, AboutTemplate()) {}

bool CAboutDlg::OnInitDialog() {
  control(IDC_ABOUT_PICTURE).SetPicture(AboutPicture());
  return true;
}

}  // namespace mirsa
