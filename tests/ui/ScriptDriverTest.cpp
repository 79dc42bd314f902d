/*
 * Checks how ScriptDriver plays a queued script against a Toolkit. Steps such as Type, Press and
 * Click are queued on the driver before DoModal, and the modal run plays them until the dialog
 * ends. Every message box needs a matching Answer queued beforehand. Errors surface as ScriptError
 * with a message naming the window, and ProcessEnd unwinds a modal run carrying its exit code.
 * Steps still unused when the driver is destroyed report a nonfatal test failure.
 */
#include "ui/ScriptDriver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/Dialog.h"
#include "ui/FrameWindow.h"
#include "ui/Toolkit.h"

namespace {

using ui::ControlKind;

ui::DialogTemplate Prompt() {
  ui::DialogTemplate t{.resourceId = 600, .caption = "Prompt", .size = {100, 50}};
  t.controls = {
      {.kind = ControlKind::Edit, .id = 100, .style = {.upperCase = true}},
      {.kind = ControlKind::MaskedEdit, .id = 101, .mask = "##/##/####"},
      {.kind = ControlKind::PushButton,
       .id = ui::IDOK,
       .text = "OK",
       .style = {.defaultButton = true}},
      {.kind = ControlKind::PushButton, .id = ui::IDCANCEL, .text = "Cancel"},
  };
  return t;
}

TEST(ScriptDriver, AModalRunPlaysTheScriptUntilTheDialogEnds) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::Dialog dialog(toolkit, Prompt());
  // The third argument is the window's resource id, which matches Prompt. The upperCase style
  // turns "abc" into "ABC", and Enter presses the default OK button, which ends the run with IDOK.
  driver.Type(100, "abc", 600).Press(ui::Key{ui::Key::kEnter});
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  EXPECT_EQ(dialog.control(100).text(), "ABC");
  EXPECT_TRUE(driver.scriptDone());
}

TEST(ScriptDriver, AModalRunOnAnEmptyScriptFailsNamingTheWindow) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::Dialog dialog(toolkit, Prompt());
  EXPECT_THROW(
      {
        try {
          dialog.DoModal();
        } catch (const ui::ScriptError& e) {
          EXPECT_STREQ(e.what(), "modal window 'Prompt' (600) waits on an empty script");
          throw;
        }
      },
      ui::ScriptError);
}

TEST(ScriptDriver, UnexpectedOrWrongMessageBoxesFail) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  // The first call has no answer queued, and the second has only an answer for other text; both
  // throw.
  EXPECT_THROW(toolkit.MessageBox("surprise", "X"), ui::ScriptError);
  driver.Answer("other", "X");
  EXPECT_THROW(toolkit.MessageBox("surprise", "X"), ui::ScriptError);
  // This answer is matched on text, caption and icon, and its reply is what MessageBox returns.
  driver.Answer({.text = "sure?", .caption = "X", .icon = ui::Icon::Question}, ui::Answer::No);
  EXPECT_EQ(toolkit.MessageBox("sure?", "X", ui::Buttons::YesNo, ui::Icon::Question),
            ui::Answer::No);
}

TEST(ScriptDriver, EndingTheProcessUnwindsTheModalRun) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::Dialog dialog(toolkit, Prompt());
  // Escape reaches the Cancel button's click, and its handler ends the process with code 3.
  dialog.On(ui::IDCANCEL, ui::Event::Click, [&] { toolkit.EndProcess(3); });
  driver.Press(ui::Key{ui::Key::kEscape});
  try {
    dialog.DoModal();
    FAIL() << "the process did not end";
  } catch (const ui::ProcessEnd& end) {
    EXPECT_EQ(end.exitCode, 3);
  }
  // After the exception has unwound the run, the dialog no longer counts as modal.
  EXPECT_FALSE(dialog.isModal());
}

TEST(ScriptDriver, MaskedBoxesTakeDigitsAndRefuseOtherKeys) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::Dialog dialog(toolkit, Prompt());
  int refused = 0;
  dialog.On(101, ui::Event::MaskRejected, [&] { ++refused; });
  dialog.Create();
  // Each '#' in the mask shows as '_' until a digit fills it.
  EXPECT_EQ(dialog.control(101).text(), "__/__/____");
  dialog.SetFocus(101);
  // Trace: '1' and '2' fill places, '/' matches the literal, '0' fills, 'x' is refused with one
  // MaskRejected, and '5' fills the next place.
  dialog.TypeText("12/0x5");
  EXPECT_EQ(dialog.control(101).text(), "12/05/____");
  EXPECT_EQ(refused, 1) << "the literal '/' is taken silently, 'x' is refused";
  // Setting the mask again resets the text to empty placeholders and drops the typed digits.
  dialog.control(101).SetMask("  /  /    ");
  dialog.control(101).SetMask("##/##/####");
  EXPECT_EQ(dialog.control(101).text(), "__/__/____");
}

// The driver is destroyed with two steps left, and its message gives the count and the first step.
TEST(ScriptDriver, StepsLeftUnusedFailTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        ui::ScriptDriver driver;
        driver.Click(ui::IDOK).Keys("abc");
      },
      "2 scripted step(s) left unused, first \"click 1\"");
}

TEST(ScriptDriver, TypingIntoABoxThatDidNotGetTheFocusFailsNamingBoth) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::Dialog dialog(toolkit, Prompt());
  dialog.OnValidate(100, [] { return false; });  // a check that keeps the focus in 100
  // Before typing, the step must move the focus to 101; the check keeps it on 100, so the step
  // throws.
  driver.Type(101, "12", 600);
  try {
    dialog.DoModal();
    FAIL() << "the typing went somewhere";
  } catch (const ui::ScriptError& e) {
    EXPECT_STREQ(e.what(),
                 "cannot type into 101 in window 'Prompt' (600): the focus stayed on 100");
  }
}

// Ends the process from its idle time once armed: something that happens after a step.
class EndingFrame : public ui::FrameWindow {
 public:
  using FrameWindow::FrameWindow;
  // Set by the OK button's click handler.
  bool armed = false;
  // Posts the end of the process and disarms, so only one end is ever posted.
  void OnIdle() override {
    if (armed) toolkit().Post([this] { toolkit().EndProcess(5); });
    armed = false;
  }

 protected:
  void OnPaint(ui::Canvas&, ui::Size) override {}
};

TEST(ScriptDriver, AStepRunsTheWindowUntilTheProcessEnds) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::Dialog dialog(toolkit, Prompt());
  EndingFrame frame(toolkit, "Frame");
  frame.ShowMaximized();
  dialog.On(ui::IDOK, ui::Event::Click, [&] { frame.armed = true; });
  // UntilProcessEnds keeps the window running after the click. Idle time then posts EndProcess(5),
  // and the resulting ProcessEnd escapes DoModal.
  driver.Click(ui::IDOK).UntilProcessEnds();
  try {
    dialog.DoModal();
    FAIL() << "the process did not end";
  } catch (const ui::ProcessEnd& end) {
    EXPECT_EQ(end.exitCode, 5);
  }
}

}  // namespace
