// A dialog taller than its window: the model keeps its scroll position, the user's scroll bar
// actions are model events, and one fixed mapping turns dialog units into pixels.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ui/Dialog.h"
#include "ui/DialogUnits.h"
#include "ui/ScriptDriver.h"
#include "ui/Toolkit.h"

namespace {

using ui::ControlKind;
using ui::ScrollAction;

ui::DialogTemplate TallForm() {
  ui::DialogTemplate t{
      .resourceId = 131, .size = {496, 843}, .captionBar = false, .verticalScrollBar = true};
  t.controls = {{.kind = ControlKind::Edit, .id = 1, .rect = {10, 10, 80, 12}},
                {.kind = ControlKind::Edit, .id = 2, .rect = {10, 800, 80, 12}}};
  return t;
}

TEST(DialogUnits, OneFixedMappingGivesTheEntryFormItsPixels) {
  EXPECT_EQ(ui::ToPixels(ui::Size{496, 843}), (ui::Size{744, 1370}));
  EXPECT_EQ(ui::ToPixels(ui::Rect{10, 800, 80, 12}), (ui::Rect{15, 1300, 120, 20}));
  EXPECT_EQ(ui::PixelsY(1), 2);  // 1.625 rounds half away from zero
  EXPECT_EQ(ui::PixelsX(-3), -5);
}

TEST(ScrollingDialog, TheModelKeepsThePositionAndTheUserAsksThroughActions) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::Dialog form(toolkit, TallForm());
  form.Create();
  form.SetScrollRange(0, 900);
  form.MoveWindow(ui::Rect{45, 70, -1, 500});
  // Without a handler only the thumb moves the content, as in the dialog framework.
  form.ScrollBy(ScrollAction::PageDown);
  EXPECT_EQ(form.scrollPosition(), 0);
  form.ScrollBy(ScrollAction::Thumb, 2000);
  EXPECT_EQ(form.scrollPosition(), 900) << "clamped to the range";
  EXPECT_EQ(form.ScreenRectOf(form.control(2)).y, 70 + 1300 - 900);

  std::vector<std::pair<ScrollAction, int>> asked;
  form.OnScrollAction([&](ScrollAction action, int position) {
    asked.emplace_back(action, position);
    if (action == ScrollAction::PageDown) form.SetScrollPosition(form.scrollPosition() + 300);
  });
  form.SetScrollPosition(0);
  driver.ScrollDialog(ScrollAction::PageDown).ScrollDialog(ScrollAction::Thumb, 420);
  driver.Play(form);
  EXPECT_EQ(asked, (std::vector<std::pair<ScrollAction, int>>{{ScrollAction::PageDown, 0},
                                                              {ScrollAction::Thumb, 420}}));
  EXPECT_EQ(form.scrollPosition(), 300) << "the handler decides";
}

}  // namespace
