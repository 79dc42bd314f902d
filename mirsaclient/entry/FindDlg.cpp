/*
 * Ties the find dialog's buttons to the form: OK runs the form's Find with the typed text and then
 * ends the dialog with IDOK, while Cancel ends it with IDCANCEL.
 */
#include "mirsaclient/entry/FindDlg.h"

#include "mirsaclient/entry/ApplicationForm.h"
#include "mirsaclient/resources/NavigationIds.h"
#include "mirsaclient/resources/NavigationTemplates.h"

namespace mirsa {

CFindDlg::CFindDlg(ui::Toolkit& toolkit, CApplicationForm& form)
    : ui::Dialog(toolkit, FindTemplate()), form_(form) {
  SetDefaultButton(IDC_FIND_OK);
  SetCancelButton(IDC_FIND_CANCEL);
  On(IDC_FIND_OK, ui::Event::Click, [this] {
    form_.Find(GetDlgItemText(IDC_FIND_TEXT));
    EndDialog(ui::IDOK);
  });
  On(IDC_FIND_CANCEL, ui::Event::Click, [this] { EndDialog(ui::IDCANCEL); });
}

}  // namespace mirsa
