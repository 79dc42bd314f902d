// Editing a box as on the desktop, in the model: the table of editing keys, the filters on every
// way in, the mouse's word selection, access keys.
#include "ui/BoxEditing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/EditingCases.h"
#include "ui/Dialog.h"
#include "ui/ScriptDriver.h"
#include "ui/Toolkit.h"

namespace {

using ui::ControlKind;
using ui::Event;
using ui::Key;

// Control ids shared by the dialog template and the tests.
constexpr int kBox = 10, kDigits = 11, kNotes = 12, kDate = 13, kLimited = 14;

// One box per filter: plain, digits only, multi-line keeping Return, a date mask, and capitals
// limited to four characters.
ui::DialogTemplate Boxes() {
  ui::DialogTemplate t{.resourceId = 510, .caption = "Boxes", .size = {200, 100}};
  t.controls = {
      {.kind = ControlKind::Edit, .id = kBox},
      {.kind = ControlKind::Edit, .id = kDigits, .style = {.digitsOnly = true}},
      {.kind = ControlKind::MultiLineEdit, .id = kNotes, .style = {.wantReturn = true}},
      {.kind = ControlKind::MaskedEdit, .id = kDate, .mask = "##/##/####"},
      {.kind = ControlKind::Edit, .id = kLimited, .style = {.upperCase = true}, .maxLength = 4},
  };
  return t;
}

class DesktopEditing : public ::testing::Test {
 protected:
  // Every box counts its Change events into `changes`; the handlers are registered before Create.
  DesktopEditing() {
    for (int id : {kBox, kDigits, kNotes, kDate, kLimited})
      dialog.On(id, Event::Change, [this] { ++changes; });
    dialog.Create();
  }
  ui::ScriptDriver driver;
  ui::Toolkit toolkit{driver};
  ui::Dialog dialog{toolkit, Boxes()};
  int changes = 0;
};

TEST_F(DesktopEditing, TheEditingKeysOfTheTable) {
  // Each case gets an empty clipboard, its own text, a selection from anchor to caret and the
  // focus, and `changes` is reset so only its own Change events count.
  for (const editing::Case& c : editing::Cases()) {
    toolkit.ClearClipboard();
    ui::Control& box = dialog.control(kBox);
    box.SetText(c.text);
    box.SelectFromTo(c.anchor, c.caret);
    dialog.SetFocus(kBox);
    changes = 0;
    for (const Key& key : c.keys) dialog.PressKey(key);
    EXPECT_EQ(box.text(), c.textAfter) << c.name;
    EXPECT_EQ(box.anchor(), c.anchorAfter) << c.name;
    EXPECT_EQ(box.caret(), c.caretAfter) << c.name;
    EXPECT_EQ(changes, c.changes) << c.name;
  }
  // The tones are counted over the whole table at once, not per case.
  EXPECT_EQ(driver.sounds().size(), 2u) << "the refused bytes sounded the refusal tone";
}

TEST_F(DesktopEditing, EveryWayInPassesTheBoxsFilters) {
  struct Case {
    const char* name;
    int id;
    std::string pasted;
    std::string after;
    bool refused;
  };
  const Case cases[] = {
      {"plain text", kBox, "ab c", "ab c", false},
      {"a byte the scrambler would turn into the end mark", kBox, "ab\xDD", "ab", true},
      {"a tab", kBox, "a\tb", "ab", true},
      {"a one-line box takes the first line", kBox, "first\r\nsecond", "first", false},
      {"a multi-line box keeps its line breaks", kNotes, "one\ntwo\r\nthree", "one\r\ntwo\r\nthree",
       false},
      {"digits only when typed, as the system's boxes", kDigits, "12a", "12a", false},
      {"capitals and the length limit", kLimited, "abcdef", "ABCD", false},
      {"a masked box takes pasted digits as typed", kDate, "12052004", "12/05/2004", false},
      {"a masked box refuses other bytes", kDate, "12\xFF", "12/__/____", true},
  };
  for (const Case& c : cases) {
    const std::size_t tones = driver.sounds().size();
    // SetText empties every box but the date box; the expected "12/__/____" after a full date was
    // pasted shows that setting the mask starts that box over.
    dialog.control(c.id).SetMask(c.id == kDate ? "##/##/####" : "");
    if (c.id != kDate) dialog.control(c.id).SetText("");
    dialog.PasteText(c.id, c.pasted);
    EXPECT_EQ(dialog.control(c.id).text(), c.after) << c.name;
    // A refusal is judged by whether this paste alone added a tone.
    EXPECT_EQ(driver.sounds().size() > tones, c.refused) << c.name;
  }
}

TEST_F(DesktopEditing, UndoBringsBackOnlyWhatTheFiltersStillTake) {
  ui::Control& box = dialog.control(kLimited);
  dialog.SetFocus(kLimited);
  // Four capitals are typed and one is deleted, then the limit drops to three: undo would bring
  // back "ABCD", but the filter keeps "ABC" and sounds one tone.
  dialog.TypeText("abcd");
  dialog.PressKey(Key{Key::kBackspace});
  box.SetMaxLength(3);
  dialog.PressKey(editing::Ctrl('z'));
  EXPECT_EQ(box.text(), "ABC") << "four characters no longer fit";
  EXPECT_EQ(driver.sounds().size(), 1u);
  box.SetText("XY");  // a program's text clears the history
  dialog.PressKey(editing::Ctrl('z'));
  EXPECT_EQ(box.text(), "XY");
}

TEST_F(DesktopEditing, ADoubleClickSelectsAWordAndFiresItsEvent) {
  int doubleClicks = 0;
  dialog.On(kBox, Event::DoubleClick, [&] { ++doubleClicks; });
  dialog.control(kBox).SetText("HELLO WORLD, SIR");
  // Position 8 lies inside "WORLD", which starts at 6 and has 5 letters, so the selection stops
  // before the comma.
  dialog.DoubleClickWord(kBox, 8);
  EXPECT_EQ(dialog.focus()->id(), kBox);
  EXPECT_EQ(dialog.control(kBox).selectionStart(), 6);
  EXPECT_EQ(dialog.control(kBox).selectionLength(), 5);
  EXPECT_EQ(doubleClicks, 1);
}

}  // namespace
