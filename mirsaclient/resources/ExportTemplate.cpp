/*
 * Builds the layout of dialog 154, where a list of application files is offered for export: a
 * group box framing an unsorted list box, a check box for encrypted output, a destination edit box
 * and four push buttons. Each rect is x, y, width and height in dialog units.
 */
#include "mirsaclient/resources/ExportTemplate.h"

#include "mirsaclient/resources/ExportIds.h"

namespace mirsa {

using ui::ControlKind;

ui::DialogTemplate ExportTemplate() {
  ui::DialogTemplate t{.resourceId = IDD_EXPORT, .caption = "EXPORT", .size = {262, 190}};
  // Preview is the default button and uses id 1, the framework's IDOK value. The list box spans x
  // 14 to 248, inside the group box's 7 to 255.
  t.controls = {
      {.kind = ControlKind::GroupBox,
       .text = "Files available for Export",
       .rect = {7, 7, 248, 98}},
      {.kind = ControlKind::ListBox, .id = IDC_EXPORT_FILES, .rect = {14, 19, 234, 80}},
      {.kind = ControlKind::CheckBox,
       .id = IDC_EXPORT_ENCRYPTED,
       .text = "Extract in encrypted format",
       .rect = {14, 112, 140, 10}},
      {.kind = ControlKind::Label, .text = "Export into", .rect = {14, 130, 44, 9}},
      {.kind = ControlKind::Edit, .id = IDC_EXPORT_DESTINATION, .rect = {60, 128, 188, 12}},
      {.kind = ControlKind::PushButton,
       .id = IDC_EXPORT_PREVIEW,
       .text = "&Preview",
       .rect = {14, 148, 56, 14},
       .style = {.defaultButton = true}},
      {.kind = ControlKind::PushButton,
       .id = IDC_EXPORT_EXPORT,
       .text = "&Export",
       .rect = {76, 148, 56, 14}},
      {.kind = ControlKind::PushButton,
       .id = IDC_EXPORT_TO_DISK,
       .text = "&Export to Floppy and Send to TALVO",
       .rect = {14, 168, 172, 14}},
      {.kind = ControlKind::PushButton,
       .id = ui::IDCANCEL,
       .text = "Cancel",
       .rect = {192, 168, 56, 14}},
  };
  return t;
}

}  // namespace mirsa
