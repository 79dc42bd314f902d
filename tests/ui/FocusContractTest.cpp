// The toolkit's event and focus contract (ui/Dialog.h), tested once here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "ui/ScriptDriver.h"
#include "ui/Toolkit.h"

namespace {

using ui::ControlKind;
using ui::Event;

// kLabel comes first in the template below, so the label sits just before box kA.
constexpr int kA = 10, kB = 11, kC = 12, kSave = 13, kLabel = 14;

ui::DialogTemplate ThreeBoxes() {
  ui::DialogTemplate t{.resourceId = 500, .caption = "Contract", .size = {200, 100}};
  // The order of this list is the tab order. The label is not a tab stop, so the first stop is kA
  // and the label names kA. kC accepts at most three characters, and OK is the button that Enter
  // presses.
  t.controls = {
      {.kind = ControlKind::Label, .id = kLabel, .text = "&Name :"},
      {.kind = ControlKind::Edit, .id = kA},
      {.kind = ControlKind::Edit, .id = kB},
      {.kind = ControlKind::Edit, .id = kC, .maxLength = 3},
      {.kind = ControlKind::PushButton, .id = kSave, .text = "&Save"},
      {.kind = ControlKind::PushButton,
       .id = ui::IDOK,
       .text = "OK",
       .style = {.defaultButton = true}},
  };
  return t;
}

class FocusContract : public ::testing::Test {
 protected:
  // Handlers are attached before Create and Show, and the log is cleared afterwards, so every test
  // starts with the focus on kA and an empty log.
  FocusContract() : dialog(toolkit, ThreeBoxes()) {
    for (int id : {kA, kB, kC, kSave}) {
      dialog.On(id, Event::FocusIn, [this, id] { log.push_back("in " + std::to_string(id)); });
      dialog.On(id, Event::FocusOut, [this, id] { log.push_back("out " + std::to_string(id)); });
      dialog.On(id, Event::Change, [this, id] { log.push_back("change " + std::to_string(id)); });
    }
    // Only kSave logs clicks; OK's clicks are counted by the test that needs them.
    dialog.On(kSave, Event::Click, [this] { log.push_back("click save"); });
    dialog.Create();
    dialog.Show();
    log.clear();
  }
  ui::ScriptDriver driver;
  ui::Toolkit toolkit{driver};
  // Declared after toolkit: members are built in declaration order, and this dialog's constructor
  // takes toolkit.
  ui::Dialog dialog;
  std::vector<std::string> log;
};

// Create alone, without Show, already places the focus.
TEST_F(FocusContract, CreatingFocusesTheFirstTabStop) {
  ui::Dialog fresh(toolkit, ThreeBoxes());
  fresh.Create();
  EXPECT_EQ(fresh.focus()->id(), kA);
}

// Trace: the first SetText fires a Change on kB even though kB lacks the focus; SetFocus logs out
// 10 and in 11; End and then "y" append to give "xy" and one more Change.
TEST_F(FocusContract, ProgrammaticTextChangesFireChangeLikeTyping) {
  dialog.control(kB).SetText("x");
  dialog.control(kB).SetText("x");  // no change, no event
  dialog.SetFocus(kB);
  dialog.PressKey(ui::Key{ui::Key::kEnd});
  dialog.TypeText("y");
  EXPECT_EQ(log, (std::vector<std::string>{"change 11", "out 10", "in 11", "change 11"}));
  EXPECT_EQ(dialog.control(kB).text(), "xy");
}

// kA's extra FocusOut handler redirects the move. kB never logs a focus-in, and kC ends up with
// the focus.
TEST_F(FocusContract, FocusOutThenFocusInAndAFocusOutHandlerThatMovesTheFocusWins) {
  dialog.On(kA, Event::FocusOut, [this] { dialog.SetFocus(kC); });
  dialog.SetFocus(kB);
  EXPECT_EQ(log, (std::vector<std::string>{"out 10", "in 12"}));
  EXPECT_EQ(dialog.focus()->id(), kC);
}

// Answer queues the scripted reply before the box opens. With no move pending, the box takes the
// focus from kA and hands it back when it closes.
TEST_F(FocusContract, AMessageBoxTakesTheFocusAndGivesItToTheTargetWhenItCloses) {
  driver.Answer("checked", "Contract");
  toolkit.MessageBox("checked", "Contract");
  EXPECT_EQ(log, (std::vector<std::string>{"out 10", "in 10"}));

  // A focus check that complains and moves the focus back: the box closes on the new target
  // (B), which gets its focus-in, and the move back gives B a focus-out of its own.
  log.clear();
  // The flag limits the complaint to a single box, which matches the single scripted answer.
  bool complained = false;
  dialog.On(kA, Event::FocusOut, [&] {
    if (complained) return;
    complained = true;
    toolkit.MessageBox("bad A", "Contract");
    dialog.SetFocus(kA);
  });
  driver.Answer("bad A", "Contract");
  dialog.SetFocus(kB);
  EXPECT_EQ(log, (std::vector<std::string>{"out 10", "in 11", "out 11", "in 10"}));
  EXPECT_EQ(dialog.focus()->id(), kA);
}

// The FocusOut fired as the box takes the focus calls SetFocus(kC); this only retargets the box,
// so kC gets the focus when the box closes.
TEST_F(FocusContract, SetFocusWhileABoxIsOpenOnlyMovesTheTarget) {
  dialog.On(kA, Event::FocusOut, [this] { dialog.SetFocus(kC); });
  driver.Answer("x", "Contract");
  toolkit.MessageBox("x", "Contract");
  EXPECT_EQ(log, (std::vector<std::string>{"out 10", "in 12"}));
}

// A disabled box, a hidden box and a label all refuse the focus.
TEST_F(FocusContract, SetFocusOnAControlThatCannotTakeItLeavesTheFocusAndFiresNothing) {
  dialog.control(kB).SetEnabled(false);
  dialog.control(kC).SetVisible(false);
  for (int id : {kB, kC, kLabel}) dialog.SetFocus(id);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(dialog.focus()->id(), kA);
  // Nor does it change the target of an open message box.
  dialog.On(kA, Event::FocusOut, [this] { dialog.SetFocus(kB); });
  driver.Answer("x", "Contract");
  toolkit.MessageBox("x", "Contract");
  EXPECT_EQ(log, (std::vector<std::string>{"out 10", "in 10"}));
}

// A failing check stops the move before any FocusOut, so nothing is logged at all.
TEST_F(FocusContract, ValidateFalseKeepsTheFocus) {
  dialog.OnValidate(kA, [] { return false; });
  dialog.SetFocus(kB);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(dialog.focus()->id(), kA);
}

// Each key passes the preview first and then the control's own filter. In "a#a", '#' becomes kNone
// and is dropped, and each 'a' becomes 'b', giving "bb". Tab skips the disabled kB in both
// directions.
TEST_F(FocusContract, KeysPassPreviewAndControlFilterAndTabSkipsDisabledBoxes) {
  dialog.SetKeyPreview([](ui::Control*, ui::Key& key) {
    if (key.code == '#') key.code = ui::Key::kNone;
  });
  dialog.OnKey(kA, [](ui::Key& key) {
    if (key.code == 'a') key.code = 'b';
  });
  dialog.TypeText("a#a");
  EXPECT_EQ(dialog.control(kA).text(), "bb");
  dialog.control(kB).SetEnabled(false);
  dialog.Tab();
  EXPECT_EQ(dialog.focus()->id(), kC);
  dialog.TypeText("12345");
  EXPECT_EQ(dialog.control(kC).text(), "123") << "the box's limit";
  dialog.Tab(true);
  EXPECT_EQ(dialog.focus()->id(), kA);
}

// The focus moves before the click fires. In the second part, kA's FocusOut handler pulls the
// focus back to kA, so the click is never delivered.
TEST_F(FocusContract, ClickMovesTheFocusFirstAndAFocusCheckCanSwallowIt) {
  dialog.Click(kSave);
  EXPECT_EQ(log, (std::vector<std::string>{"out 10", "in 13", "click save"}));

  log.clear();
  dialog.SetFocus(kA);
  dialog.On(kA, Event::FocusOut, [this] { dialog.SetFocus(kA); });
  dialog.Click(kSave);
  EXPECT_EQ(std::count(log.begin(), log.end(), "click save"), 0);
}

// The focus sits on edit box kA, so Enter goes to the default button.
TEST_F(FocusContract, EnterPressesTheDefaultButtonOnlyWhileItIsEnabled) {
  int oks = 0;
  dialog.On(ui::IDOK, Event::Click, [&] { ++oks; });
  dialog.control(ui::IDOK).SetEnabled(false);
  dialog.PressKey(ui::Key{ui::Key::kEnter});
  EXPECT_EQ(oks, 0);
  dialog.control(ui::IDOK).SetEnabled(true);
  dialog.PressKey(ui::Key{ui::Key::kEnter});
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(dialog.focus()->id(), kA) << "Enter does not move the focus";
}

// Trace: typing "\n" stores "\r\n", so the text is 6 characters long with the caret at 6. Two
// Lefts bring the caret to 4, just past the break, and Backspace removes both characters. Enter
// then inserts "\r\n" at 2 with the caret at 4, one Left jumps back to 2, and Delete again removes
// the pair.
TEST(BoxEditing, ALineBreakMovesAndDeletesAsOneCharacter) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::DialogTemplate t{.resourceId = 501, .caption = "Lines", .size = {100, 60}};
  t.controls = {{.kind = ControlKind::MultiLineEdit, .id = 20, .style = {.wantReturn = true}}};
  ui::Dialog dialog(toolkit, t);
  dialog.Create();
  dialog.TypeText("ab\ncd");
  EXPECT_EQ(dialog.control(20).text(), "ab\r\ncd");
  for (int i = 0; i < 2; ++i) dialog.PressKey(ui::Key{ui::Key::kLeft});
  dialog.PressKey(ui::Key{ui::Key::kBackspace});
  EXPECT_EQ(dialog.control(20).text(), "abcd");
  dialog.PressKey(ui::Key{ui::Key::kEnter});
  dialog.PressKey(ui::Key{ui::Key::kLeft});
  dialog.PressKey(ui::Key{ui::Key::kDelete});
  EXPECT_EQ(dialog.control(20).text(), "abcd");
}

// The ampersand that marks the access key is not part of the name; the button takes the name from
// its own text.
TEST_F(FocusContract, BoxesTakeTheirLabelAsAccessibleName) {
  EXPECT_EQ(dialog.control(kA).accessibleName(), "Name :");
  EXPECT_EQ(dialog.control(kSave).accessibleName(), "Save");
}

// Label 1 spans x 14..86 on the row of box 3 (y 58..70), so it sits to the left. Label 4 ends at y
// 49, just above box 5 at y 50 with the same x. Label 2 is near neither box. Names track SetText,
// as the last two checks show.
TEST(AccessibleNames, FollowTheCurrentCaptionAndTheLabelBesideTheBox) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::DialogTemplate t{.resourceId = 502, .caption = "Names", .size = {300, 100}};
  t.controls = {
      {.kind = ControlKind::Label, .id = 1, .text = "TVPAN", .rect = {14, 60, 72, 10}},
      {.kind = ControlKind::Label,
       .id = 2,
       .text = "Current Record No: ",
       .rect = {236, 8, 70, 10}},
      {.kind = ControlKind::Edit, .id = 3, .rect = {88, 58, 70, 12}},
      {.kind = ControlKind::Label, .id = 4, .text = "Branch", .rect = {170, 40, 40, 9}},
      {.kind = ControlKind::Edit, .id = 5, .rect = {170, 50, 40, 12}},
      {.kind = ControlKind::PushButton, .id = 6, .text = "&Add", .rect = {10, 80, 40, 14}},
  };
  ui::Dialog dialog(toolkit, t);
  EXPECT_EQ(dialog.control(3).accessibleName(), "TVPAN") << "the label on its left";
  EXPECT_EQ(dialog.control(5).accessibleName(), "Branch") << "the label above it";
  dialog.control(6).SetText("&Save");
  EXPECT_EQ(dialog.control(6).accessibleName(), "Save");
  dialog.control(1).SetText("Account");
  EXPECT_EQ(dialog.control(3).accessibleName(), "Account");
}

}  // namespace

namespace {

TEST(Keyboard, ArrowsMoveAndChooseInARadioGroupAndCombosTakeUpDownAndLetters) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::DialogTemplate t{.resourceId = 503, .caption = "Keys", .size = {200, 100}};
  t.controls = {
      {.kind = ControlKind::RadioButton, .id = 1, .text = "&Yes", .style = {.group = 1}},
      {.kind = ControlKind::RadioButton, .id = 2, .text = "&No", .style = {.group = 1}},
      {.kind = ControlKind::ComboBox, .id = 3, .items = {"Apple", "Banana", "Blueberry"}},
      {.kind = ControlKind::CheckBox, .id = 4, .text = "&Tiny"},
  };
  ui::Dialog dialog(toolkit, t);
  int choices = 0;
  dialog.On(3, Event::SelChange, [&] { ++choices; });
  dialog.Create();
  dialog.Click(1);
  // Arrow keys within the radio group move the focus and the check together.
  dialog.PressKey(ui::Key{ui::Key::kDown});
  EXPECT_EQ(dialog.focus()->id(), 2);
  EXPECT_TRUE(dialog.control(2).checked());
  EXPECT_FALSE(dialog.control(1).checked());
  dialog.PressKey(ui::Key{ui::Key::kUp});
  EXPECT_TRUE(dialog.control(1).checked());
  dialog.Tab();
  dialog.Tab(true);
  EXPECT_EQ(dialog.focus()->id(), 1) << "Tab enters the group at its chosen button";

  dialog.SetFocus(3);
  dialog.PressKey(ui::Key{ui::Key::kDown});
  EXPECT_EQ(dialog.control(3).text(), "Apple");
  // Each 'b' jumps to the next item that starts with that letter: first Banana, then Blueberry.
  dialog.PressKey(ui::Key::Char('b'));
  dialog.PressKey(ui::Key::Char('b'));
  EXPECT_EQ(dialog.control(3).text(), "Blueberry");
  dialog.PressKey(ui::Key{ui::Key::kUp});
  EXPECT_EQ(dialog.control(3).text(), "Banana");
  // One SelChange for each selection: Apple, Banana, Blueberry, Banana.
  EXPECT_EQ(choices, 4);

  dialog.SetFocus(4);
  dialog.PressKey(ui::Key::Char(' '));
  EXPECT_TRUE(dialog.control(4).checked()) << "Space toggles the focused check box";
}

}  // namespace

namespace {

TEST(AccessKeys, OnceInTheModelAndASharedLetterOnlyMovesTheFocus) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::DialogTemplate t{.resourceId = 504, .caption = "Keys", .size = {200, 100}};
  t.controls = {
      {.kind = ControlKind::Label, .id = 1, .text = "&Name :"},
      {.kind = ControlKind::Edit, .id = 2},
      {.kind = ControlKind::PushButton, .id = 3, .text = "&Save"},
      {.kind = ControlKind::PushButton, .id = 4, .text = "&Delete"},
      {.kind = ControlKind::PushButton, .id = 5, .text = "&Dial"},
  };
  ui::Dialog dialog(toolkit, t);
  std::vector<int> clicks;
  for (int id : {3, 4, 5}) dialog.On(id, Event::Click, [&, id] { clicks.push_back(id); });
  dialog.Create();
  // The fourth Key field is the Alt flag. altD uses an upper-case letter while altS and altN use
  // lower case, and both match.
  const ui::Key altS{'s', false, false, true}, altD{'D', false, false, true},
      altN{'n', false, false, true};
  dialog.PressKey(altS);
  EXPECT_EQ(clicks, (std::vector<int>{3}));
  dialog.PressKey(altN);
  EXPECT_EQ(dialog.focus()->id(), 2) << "a label's key focuses the box after it";
  dialog.PressKey(altD);
  EXPECT_EQ(dialog.focus()->id(), 4);
  // 'D' marks both Delete and Dial, so each press moves the focus to the next of them in turn, 4
  // then 5 then back to 4, and clicks neither.
  dialog.PressKey(altD);
  EXPECT_EQ(dialog.focus()->id(), 5);
  dialog.PressKey(altD);
  EXPECT_EQ(dialog.focus()->id(), 4);
  EXPECT_EQ(clicks, (std::vector<int>{3})) << "a shared letter presses nothing";
  // No control has 'z' as its access key, so this press changes nothing the later checks can see.
  dialog.PressKey(ui::Key{'z', false, false, true});
  dialog.SetFocus(2);
  dialog.PressKey(ui::Key::Char('s'));
  EXPECT_EQ(dialog.control(2).text(), "s") << "without Alt a letter types into the box";
  EXPECT_EQ(clicks, (std::vector<int>{3}));
}

// Without any text box to type into, the bare letter works as an access key.
TEST(AccessKeys, TheLetterAloneWorksInADialogWithoutBoxes) {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit(driver);
  ui::DialogTemplate t{.resourceId = 505, .caption = "Ask", .size = {100, 50}};
  t.controls = {{.kind = ControlKind::PushButton, .id = 3, .text = "&Retry"},
                {.kind = ControlKind::PushButton, .id = 4, .text = "&Cancel"}};
  ui::Dialog dialog(toolkit, t);
  int retries = 0;
  dialog.On(3, Event::Click, [&] { ++retries; });
  dialog.Create();
  dialog.PressKey(ui::Key::Char('r'));
  EXPECT_EQ(retries, 1);
}

}  // namespace
