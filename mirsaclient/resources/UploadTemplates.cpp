/*
 * Describes dialogs 140 and 150 as data: each function fills a template with its resource id,
 * caption and size, lists its controls in order with kind, id, text, rectangle and style, and
 * returns the template by value for a dialog to be built from. Both use the caption that Strings.h
 * calls kDialogTitle.
 */
#include "mirsaclient/resources/UploadTemplates.h"

#include "mirsaclient/resources/UploadIds.h"

namespace mirsa {

using ui::ControlKind;

ui::DialogTemplate UploadTemplate() {
  ui::DialogTemplate t{.resourceId = IDD_UPLOAD, .caption = "TALVORA", .size = {260, 214}};
  // Labels without an id only show text, while the controls given an id are the ones code can
  // reach. In each rectangle the first and third numbers add up within the width of 260; for
  // example, the list box gives 12 + 236 = 248.
  t.controls = {
      {.kind = ControlKind::Label, .text = "UPLOAD CHECKED APPLICATIONS", .rect = {60, 8, 140, 10}},
      {.kind = ControlKind::Label,
       .id = IDC_UPLOAD_OFFICER_LABEL,
       .text = "Name of the Authorized Officer",
       .rect = {12, 28, 110, 9}},
      {.kind = ControlKind::Edit, .id = IDC_UPLOAD_OFFICER, .rect = {126, 26, 122, 12}},
      {.kind = ControlKind::Label,
       .id = IDC_UPLOAD_DESIGNATION_LABEL,
       .text = "Designation",
       .rect = {12, 46, 110, 9}},
      {.kind = ControlKind::Edit, .id = IDC_UPLOAD_DESIGNATION, .rect = {126, 44, 122, 12}},
      {.kind = ControlKind::Label, .text = "Upload Information", .rect = {12, 66, 100, 9}},
      {.kind = ControlKind::ListBox,
       .id = IDC_UPLOAD_INFO,
       .rect = {12, 78, 236, 70},
       .style = {.sorted = true}},
      {.kind = ControlKind::PushButton,
       .id = IDC_UPLOAD_BUTTON,
       .text = "&Upload",
       .rect = {60, 156, 60, 14}},
      {.kind = ControlKind::PushButton,
       .id = IDC_UPLOAD_CLOSE,
       .text = "&Close",
       .rect = {140, 156, 60, 14}},
      {.kind = ControlKind::Label, .id = IDC_UPLOAD_STATUS, .rect = {12, 182, 236, 12}},
  };
  return t;
}

ui::DialogTemplate ProgressTemplate() {
  ui::DialogTemplate t{.resourceId = IDD_PROGRESS, .caption = "TALVORA", .size = {200, 50}};
  t.controls = {
      {.kind = ControlKind::ProgressBar, .id = IDC_PROGRESS_BAR, .rect = {10, 10, 180, 10}},
      {.kind = ControlKind::Label, .id = IDC_PROGRESS_STATUS, .rect = {10, 28, 180, 10}},
  };
  return t;
}

}  // namespace mirsa
