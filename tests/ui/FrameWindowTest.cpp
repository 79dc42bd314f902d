// The main frame: its docked dialog bar with command update at idle time, its accelerators and
// its menu's access keys.
#include "ui/FrameWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/Dialog.h"
#include "ui/ScriptDriver.h"
#include "ui/Toolkit.h"

namespace {

using ui::ControlKind;
using ui::Key;

// Button and command ids shared by the bar's controls and the frame's menu and accelerators.
constexpr int kFirst = 1120, kNext = 1035, kFind = 1038, kAdd = 32771, kExit = 32775, kHelp = 57670,
              kContextHelp = 57669;

// Enables commands from two flags the tests flip, and records every command it receives.
class Frame : public ui::FrameWindow {
 public:
  using FrameWindow::FrameWindow;
  bool arrowsEnabled = false;
  bool addEnabled = true;
  std::vector<int> commands;
  // Any other command, including kFind, is always enabled.
  bool IsCommandEnabled(int command) const override {
    if (command == kAdd) return addEnabled;
    if (command == kFirst || command == kNext) return arrowsEnabled;
    return true;
  }
  void OnCommand(int command) override { commands.push_back(command); }

 protected:
  void OnPaint(ui::Canvas&, ui::Size) override {}
};

ui::DialogTemplate Bar() {
  // A bar without a caption, docked into the frame by SetDialogBar.
  ui::DialogTemplate t{.resourceId = 103, .size = {481, 17}, .captionBar = false};
  t.controls = {{.kind = ControlKind::PushButton, .id = kFirst, .text = "|<"},
                {.kind = ControlKind::PushButton, .id = kNext, .text = ">"},
                {.kind = ControlKind::PushButton, .id = kFind, .text = "&Find"},
                {.kind = ControlKind::Label, .id = 1064, .text = "0 of 0"}};
  return t;
}

class FrameWindowTest : public ::testing::Test {
 protected:
  FrameWindowTest() {
    // "A&pplication" opens on Alt+P, and its items are picked by their marked letters; the entry
    // with empty text and 0 sits between Add and Exit.
    frame.SetMenu({{"A&pplication", 0, {{"&Add", kAdd}, {"", 0}, {"E&xit", kExit}}},
                   {"&Help", 0, {{"&Help Topics", 57667}}}});
    frame.SetAccelerators({{Key{Key::kF1}, kHelp}, {Key{Key::kF1, true}, kContextHelp}});
    // This runs in the constructor body, after every member is built, so bar already exists when
    // the frame takes its address.
    frame.SetDialogBar(&bar);
    frame.ShowMaximized();
  }
  ui::ScriptDriver driver;
  ui::Toolkit toolkit{driver};
  Frame frame{toolkit, "TALVOClient - Korvex"};
  ui::Dialog bar{toolkit, Bar()};
};

// Showing the bar updates its buttons at once: kFirst starts disabled because arrowsEnabled is
// false. A later change of the flags reaches the buttons only after idle time, which RunPosted
// provides.
TEST_F(FrameWindowTest, TheBarIsShownAndHiddenAndItsButtonsFollowTheCommandUpdateWhenIdle) {
  EXPECT_FALSE(frame.dialogBarShown());
  frame.ShowDialogBar(true);
  EXPECT_TRUE(frame.dialogBarShown());
  EXPECT_FALSE(bar.control(kFirst).enabled());
  EXPECT_TRUE(bar.control(kFind).enabled());
  frame.arrowsEnabled = true;
  EXPECT_FALSE(bar.control(kNext).enabled()) << "evaluated when idle, not at once";
  driver.RunPosted();  // the driver is idle after every step
  EXPECT_TRUE(bar.control(kNext).enabled());
  bar.Click(kNext);
  bar.Click(kFind);
  EXPECT_EQ(frame.commands, (std::vector<int>{kNext, kFind}));
  frame.arrowsEnabled = false;
  driver.RunPosted();
  // The button is disabled, so the click reaches the frame as no command.
  bar.Click(kFirst);  // disabled: nothing is sent
  EXPECT_EQ(frame.commands.size(), 2u);
  frame.ShowDialogBar(false);
  EXPECT_FALSE(frame.dialogBarShown());
}

TEST_F(FrameWindowTest, AcceleratorsAndMenuAccessKeysSendTheirCommands) {
  struct Case {
    std::vector<Key> keys;
    bool addEnabled;
    std::vector<int> sent;
  };
  // Each case lists the keys, whether Add is enabled, and the commands expected. Alt+P opens the
  // menu, a letter picks an item in either case, Escape closes the menu, and a disabled item sends
  // nothing.
  const Case cases[] = {
      {{Key{Key::kF1}}, true, {kHelp}},
      {{Key{Key::kF1, true}}, true, {kContextHelp}},
      {{Key{'p', false, false, true}, Key::Char('a')}, true, {kAdd}},
      {{Key{'P', false, false, true}, Key::Char('X')}, true, {kExit}},
      {{Key{'p', false, false, true}, Key::Char('a')}, false, {}},  // Add disabled
      {{Key{'p', false, false, true}, Key{Key::kEscape}, Key::Char('a')}, true, {}},
      {{Key::Char('a')}, true, {}},  // no menu open: not the frame's key
  };
  for (const Case& c : cases) {
    frame.commands.clear();
    frame.addEnabled = c.addEnabled;
    for (const Key& key : c.keys) frame.PressKey(key);
    EXPECT_EQ(frame.commands, c.sent) << "first key " << c.keys.front().code;
    // Every case must end with the menu closed, so no case leaks into the next.
    EXPECT_EQ(frame.openMenu(), -1);
  }
}

}  // namespace
