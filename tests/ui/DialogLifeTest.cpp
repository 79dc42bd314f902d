// The life of a window: a modeless window that ends itself from its own handler, and an ended
// window that leaves the screen at once.
#include <gtest/gtest.h>

#include <memory>

#include "ui/Dialog.h"
#include "ui/ScriptDriver.h"
#include "ui/Toolkit.h"

namespace {

using ui::ControlKind;
using ui::Event;

constexpr int kBox = 10, kSave = 11;

ui::DialogTemplate Form(int resourceId) {
  ui::DialogTemplate t{.resourceId = resourceId, .caption = "Form", .size = {100, 60}};
  t.controls = {{.kind = ControlKind::Edit, .id = kBox},
                {.kind = ControlKind::PushButton, .id = kSave, .text = "&Save"}};
  return t;
}

class DialogLife : public ::testing::Test {
 protected:
  ui::ScriptDriver driver;
  ui::Toolkit toolkit{driver};
};

TEST_F(DialogLife, AModelessWindowEndsItselfFromItsOwnHandlerAndGoesAfterTheEvent) {
  auto owned = std::make_unique<ui::Dialog>(toolkit, Form(131));
  ui::Dialog& form = toolkit.Keep(std::move(owned));
  bool aliveAfterHandler = false;
  form.On(kSave, Event::Click, [&] {
    form.DestroyLater();
    aliveAfterHandler = toolkit.keeps(form);  // the handler may still use its window
    form.control(kBox).SetText("after");
  });
  form.Create();
  form.Show();
  // The steps after the Save are left for the next window: the form is gone by then.
  driver.Type(kBox, "A").Click(kSave).Type(kBox, "B");
  driver.Play(form);
  EXPECT_TRUE(aliveAfterHandler);
  EXPECT_FALSE(toolkit.keeps(form));
  EXPECT_TRUE(driver.visibleWindows().empty());
  EXPECT_TRUE(driver.shownWindows().empty());
  EXPECT_EQ(driver.stepsLeft(), 1u);
  EXPECT_EQ(toolkit.activeDialog(), nullptr);
  driver.DiscardSteps();
}

TEST_F(DialogLife, AWindowBeingDestroyedTakesNoMoreInputAndIsHiddenAtOnce) {
  ui::Dialog form(toolkit, Form(131));
  int clicks = 0;
  form.On(kSave, Event::Click, [&] { ++clicks; });
  form.Create();
  form.Show();
  form.DestroyLater();
  EXPECT_FALSE(form.isShown());
  EXPECT_TRUE(driver.visibleWindows().empty());
  form.Click(kSave);
  form.TypeText("x");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form.control(kBox).text(), "");
  driver.RunPosted();  // destroys the window; the dialog, not kept by the toolkit, stays
  EXPECT_FALSE(form.isCreated());
}

TEST_F(DialogLife, APostedDestructionOfADialogDeletedMeanwhileDoesNothing) {
  auto form = std::make_unique<ui::Dialog>(toolkit, Form(131));
  form->Create();
  form->DestroyLater();
  form.reset();
  driver.RunPosted();
}

TEST_F(DialogLife, AnEndedModalWindowLeavesTheScreenBeforeItsCallerShowsTheNextBox) {
  ui::Dialog first(toolkit, Form(135));
  std::size_t visibleAfterEnd = 99;
  first.On(kSave, Event::Click, [&] {
    first.EndDialog(ui::IDOK);
    visibleAfterEnd = driver.visibleWindows().size();
  });
  driver.Click(kSave, 135);
  EXPECT_EQ(first.DoModal(), ui::IDOK);
  EXPECT_EQ(visibleAfterEnd, 0u);
}

}  // namespace
