/*
 * Builds three small layouts: the record navigation bar with no caption bar, the find dialog that
 * asks for a bank reference number, and the about box. Each function fills a fresh
 * ui::DialogTemplate and returns it by value.
 */
#include "mirsaclient/resources/NavigationTemplates.h"

#include "mirsaclient/resources/NavigationIds.h"

namespace mirsa {

using ui::ControlKind;

ui::DialogTemplate RecordNavBarTemplate() {
  // With captionBar off, the 17-unit height leaves room for one 13-unit row of controls placed at
  // y 2.
  ui::DialogTemplate t{.resourceId = IDD_RECORD_NAV_BAR, .size = {481, 17}, .captionBar = false};
  // Every bar button shares y 2 and height 13 and has tabStop off. The first four are 22 wide at
  // 24-unit steps (4, 28, 52, 76); Find starts at 106, leaving a gap after 98.
  const auto button = [](int id, const char* text, int x, int width) {
    return ui::ControlTemplate{.kind = ControlKind::PushButton,
                               .id = id,
                               .text = text,
                               .rect = {x, 2, width, 13},
                               .style = {.tabStop = false}};
  };
  // The counter label is given an id but no text, so it starts blank.
  t.controls = {
      button(IDC_BAR_FIRST, "|<", 4, 22),
      button(IDC_BAR_PREVIOUS, "<", 28, 22),
      button(IDC_BAR_NEXT, ">", 52, 22),
      button(IDC_BAR_LAST, ">|", 76, 22),
      button(IDC_BAR_FIND, "&Find", 106, 40),
      {.kind = ControlKind::Label, .id = IDC_BAR_COUNTER, .rect = {156, 4, 120, 9}},
  };
  return t;
}

ui::DialogTemplate FindTemplate() {
  ui::DialogTemplate t{.resourceId = IDD_FIND, .caption = "TALVORA", .size = {226, 86}};
  // The prompt's text begins with a tab character, and OK is the default button.
  t.controls = {
      {.kind = ControlKind::Label,
       .id = IDC_FIND_TITLE,
       .text = "FIND APPLICATION",
       .rect = {78, 7, 80, 9}},
      {.kind = ControlKind::Label,
       .id = IDC_FIND_PROMPT,
       .text = "\tEnter the Bank Reference Number to find",
       .rect = {10, 24, 206, 9}},
      {.kind = ControlKind::Edit, .id = IDC_FIND_TEXT, .rect = {40, 38, 146, 13}},
      {.kind = ControlKind::PushButton,
       .id = IDC_FIND_OK,
       .text = "&OK",
       .rect = {58, 62, 50, 14},
       .style = {.defaultButton = true}},
      {.kind = ControlKind::PushButton,
       .id = IDC_FIND_CANCEL,
       .text = "C&ancel",
       .rect = {118, 62, 50, 14}},
  };
  return t;
}

ui::DialogTemplate AboutTemplate() {
  ui::DialogTemplate t{
      .resourceId = IDD_ABOUTBOX, .caption = "About MIRSAClient", .size = {235, 55}};
  // The picture control has only an id and a rect; this layout names no image for it.
  t.controls = {
      {.kind = ControlKind::Picture, .id = IDC_ABOUT_PICTURE, .rect = {11, 14, 20, 20}},
      {.kind = ControlKind::Label,
       .id = IDC_ABOUT_PRODUCT,
       .text = "TALVOClient Version 1.1.2",
       .rect = {40, 10, 119, 8}},
      {.kind = ControlKind::Label,
       .id = IDC_ABOUT_COPYRIGHT,
       .text = "Credit guarantee applications of the branch",
       .rect = {40, 25, 150, 8}},
      {.kind = ControlKind::PushButton,
       .id = ui::IDOK,
       .text = "OK",
       .rect = {178, 7, 50, 14},
       .style = {.defaultButton = true}},
  };
  return t;
}

}  // namespace mirsa
