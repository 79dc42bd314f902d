// The Qt renderer in real (offscreen) windows: typing, Tab and clicks reach the model, model
// changes show in the widgets, message boxes are real boxes, the end of the process unwinds.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/ui/EditingCases.h"
#include "ui/Dialog.h"
#include "ui/FrameWindow.h"
#include "ui/Toolkit.h"
#include "ui/qt/DialogUnits.h"
#include "ui/qt/KeyMapping.h"
#include "ui/qt/QtBackend.h"

namespace {

using ui::ControlKind;
using ui::Event;
using Log = std::vector<std::string>;

// Control ids for the form. Widget() also uses them, as decimal strings, as the Qt object names to
// look widgets up by.
constexpr int kNameLabel = 9, kA = 10, kB = 11, kSave = 13, kNote = 14, kGroup = 20, kCheck = 21,
              kCombo = 22, kProgress = 23, kPicture = 24, kRemarks = 25;

// Rectangles are in dialog units, which DialogUnits turns into pixels. kB's maxLength of 4 is the
// limit several tests check. The check box names kGroup as its container although the group box
// comes after it in the list. OK is the default button.
ui::DialogTemplate Form() {
  ui::DialogTemplate t{.resourceId = 700, .caption = "TALVO - Entry", .size = {220, 140}};
  t.controls = {
      {.kind = ControlKind::Label, .id = kNameLabel, .text = "&Name :", .rect = {7, 9, 40, 8}},
      {.kind = ControlKind::Edit, .id = kA, .rect = {50, 7, 80, 12}},
      {.kind = ControlKind::Edit, .id = kB, .rect = {50, 23, 80, 12}, .maxLength = 4},
      {.kind = ControlKind::Label, .id = kNote, .text = "(Note)", .rect = {7, 40, 80, 8}},
      {.kind = ControlKind::CheckBox,
       .id = kCheck,
       .text = "&Tiny unit",
       .rect = {14, 64, 80, 10},
       .container = kGroup},
      {.kind = ControlKind::GroupBox, .id = kGroup, .text = "Unit", .rect = {7, 52, 130, 30}},
      {.kind = ControlKind::ComboBox, .id = kCombo, .rect = {50, 90, 80, 60}},
      {.kind = ControlKind::ProgressBar, .id = kProgress, .rect = {7, 110, 130, 8}},
      {.kind = ControlKind::Picture, .id = kPicture, .rect = {150, 100, 20, 20}},
      {.kind = ControlKind::MultiLineEdit,
       .id = kRemarks,
       .rect = {150, 60, 60, 30},
       .style = {.wantReturn = true}},
      {.kind = ControlKind::PushButton, .id = kSave, .text = "&Save", .rect = {150, 7, 50, 14}},
      {.kind = ControlKind::PushButton,
       .id = ui::IDOK,
       .text = "OK",
       .rect = {150, 25, 50, 14},
       .style = {.defaultButton = true}},
      {.kind = ControlKind::PushButton,
       .id = ui::IDCANCEL,
       .text = "Cancel",
       .rect = {150, 43, 50, 14}},
  };
  return t;
}

// Each test gets a fresh backend, toolkit and dialog. The member order matters: the toolkit is
// built on the backend and the dialog on the toolkit, and they are destroyed in reverse.
class QtRenderer : public ::testing::Test {
 protected:
  // Logs focus in and out for A, B and Save, and changes for A and B, as strings such as "in 10".
  // Tests then compare the exact order of the model's events.
  QtRenderer() {
    for (int id : {kA, kB, kSave}) {
      const std::string n = std::to_string(id);
      dialog.On(id, Event::FocusIn, [this, n] { log.push_back("in " + n); });
      dialog.On(id, Event::FocusOut, [this, n] { log.push_back("out " + n); });
    }
    for (int id : {kA, kB}) {
      const std::string n = std::to_string(id);
      dialog.On(id, Event::Change, [this, n] { log.push_back("change " + n); });
    }
  }

  // Shows the dialog as a modeless window and waits until it is the active window.
  QDialog* ShowActive() {
    // The window exists only after Create and Show. Tests ASSERT on a null result, which comes
    // back when there is no window or it never became active.
    dialog.Create();
    dialog.Show();
    QDialog* window = backend.windowOf(dialog);
    if (!window) return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return nullptr;
    // Cleared after activation, so the focus events of the first show are not counted.
    log.clear();
    return window;
  }

  // Looks the widget up by its object name, the decimal id. The window must already exist, because
  // the result of windowOf is dereferenced unchecked.
  template <class W>
  W* Widget(int id) {
    return backend.windowOf(dialog)->findChild<W*>(QString::number(id));
  }

  ui::qt::QtBackend backend;
  ui::Toolkit toolkit{backend};
  ui::Dialog dialog{toolkit, Form()};
  Log log;
};

// Runs `act` on the message box once it is up (the box runs its own loop).
void WhenBoxShows(std::function<void(QMessageBox&)> act, int attempts = 100) {
  // A zero timer runs on the next event loop pass. The modal box runs its own nested loop, which
  // keeps serving these timers. If the box is not up yet, it reschedules itself with one attempt
  // fewer, and after 100 misses it records a failure instead of waiting forever.
  QTimer::singleShot(0, [act = std::move(act), attempts]() mutable {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      act(*box);
    } else if (attempts > 0) {
      WhenBoxShows(std::move(act), attempts - 1);
    } else {
      ADD_FAILURE() << "no message box appeared";
    }
  });
}

// Trace of the log: "ab1" gives three changes in A. Tab gives out 10 and in 11. "12345" gives four
// changes, because the refused fifth key changes nothing. Backspace gives a fifth change in B, and
// Shift+Tab gives out 11 and in 10.
TEST_F(QtRenderer, TypingAndTabInARealWindowReachTheModel) {
  QDialog* window = ShowActive();
  ASSERT_TRUE(window);
  auto* a = Widget<QLineEdit>(kA);
  auto* b = Widget<QLineEdit>(kB);
  ASSERT_EQ(QApplication::focusWidget(), a);  // the model put the focus on its first tab stop

  // keyClicks goes to whatever Qt has focused, so this also checks that Qt's focus follows the
  // model.
  QTest::keyClicks(QApplication::focusWidget(), "ab1");
  EXPECT_EQ(dialog.control(kA).text(), "ab1");
  EXPECT_EQ(a->text(), "ab1");

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(dialog.focus(), &dialog.control(kB));
  EXPECT_EQ(QApplication::focusWidget(), b);
  // The box's limit is the model's: the fifth character is refused.
  QTest::keyClicks(QApplication::focusWidget(), "12345");
  EXPECT_EQ(b->text(), "1234");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  // Shift+Tab moves backward through the tab order, from B back to A.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(dialog.focus(), &dialog.control(kA));
  EXPECT_EQ(QApplication::focusWidget(), a);
  EXPECT_EQ(a->selectedText(), "ab1");  // tabbing into a box selects its text

  EXPECT_EQ(log, (Log{"change 10", "change 10", "change 10", "out 10", "in 11", "change 11",
                      "change 11", "change 11", "change 11", "change 11", "out 11", "in 10"}));
}

// Switching to another top-level window and back moves Qt's focus. The model must log nothing for
// it, and the focus must come back to A.
TEST_F(QtRenderer, QtsOwnFocusChangesDoNotReachTheModel) {
  QDialog* window = ShowActive();
  ASSERT_TRUE(window);
  // A separate top-level window that takes activation away from the dialog.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_EQ(QApplication::focusWidget(), Widget<QLineEdit>(kA));
}

TEST_F(QtRenderer, AClickMovesTheFocusAndTheCaretThroughTheModel) {
  ASSERT_TRUE(ShowActive());
  dialog.control(kB).SetText("5678");
  // Cleared after SetText, so only the click's focus events are compared.
  log.clear();
  auto* b = Widget<QLineEdit>(kB);
  // A point 4 pixels from the right edge lies past the last character. The caret lands at 4, the
  // length of "5678", and Backspace removes the "8".
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 4, b->height() / 2));
  EXPECT_EQ(log, (Log{"out 10", "in 11"}));
  EXPECT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(dialog.control(kB).selectionStart(), 4);  // clicked right of the text
  QTest::keyClick(b, Qt::Key_Backspace);
  EXPECT_EQ(dialog.control(kB).text(), "567");

  QTest::mouseClick(Widget<QCheckBox>(kCheck), Qt::LeftButton);
  EXPECT_TRUE(dialog.control(kCheck).checked());
  EXPECT_TRUE(Widget<QCheckBox>(kCheck)->isChecked());
}

// The last argument 1 is expected to make No, the second button, the default. The box is modal and
// runs inside the click handler, so WhenBoxShows must be armed before the click. Its captures are
// read only after the click returns.
TEST_F(QtRenderer, AModelMessageBoxIsARealBoxAndItsAnswerGoesBack) {
  ui::Answer answer = ui::Answer::Ok;
  dialog.On(kSave, Event::Click, [&] {
    answer = toolkit.MessageBox("Close without saving?", "TALVO - client", ui::Buttons::YesNo,
                                ui::Icon::Question, 1);
  });
  QDialog* window = ShowActive();
  ASSERT_TRUE(window);

  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QAbstractButton* defaultButton = nullptr;
  QAbstractButton* no = nullptr;
  WhenBoxShows([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    icon = box.icon();
    buttons = box.standardButtons();
    defaultButton = box.defaultButton();
    no = box.button(QMessageBox::No);
    // Escape must leave the box open; the click on No is what closes it.
    QTest::keyClick(&box, Qt::Key_Escape);  // a Yes/No box offers no way out but its buttons
    ASSERT_TRUE(box.isVisible());
    QTest::mouseClick(no, Qt::LeftButton);
  });
  QTest::mouseClick(Widget<QPushButton>(kSave), Qt::LeftButton);

  EXPECT_EQ(title, "TALVO - client");
  EXPECT_EQ(text, "Close without saving?");
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(defaultButton, no);
  EXPECT_EQ(answer, ui::Answer::No);
  // The box took the focus of the button and gave it back (the model fires both).
  EXPECT_EQ(log, (Log{"out 10", "in 13", "out 13", "in 13"}));
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(QApplication::focusWidget(), Widget<QPushButton>(kSave));
}

// Each pass arms the timer before the blocking MessageBox call. The lambda captures c by
// reference, which stays valid because MessageBox returns before the next pass.
TEST_F(QtRenderer, MessageBoxesAnswerWithTheButtonPressed) {
  struct Case {
    ui::Buttons buttons;
    QMessageBox::StandardButton press;
    ui::Answer answer;
  };
  const Case cases[] = {
      {ui::Buttons::Ok, QMessageBox::Ok, ui::Answer::Ok},
      {ui::Buttons::OkCancel, QMessageBox::Cancel, ui::Answer::Cancel},
      {ui::Buttons::YesNoCancel, QMessageBox::Yes, ui::Answer::Yes},
      {ui::Buttons::RetryCancel, QMessageBox::Retry, ui::Answer::Retry},
  };
  for (const Case& c : cases) {
    WhenBoxShows([&](QMessageBox& box) { box.button(c.press)->click(); });
    EXPECT_EQ(toolkit.MessageBox("text", "caption", c.buttons, ui::Icon::Warning), c.answer)
        << ui::ToString(c.buttons);
  }
}

// Each model setter shows in its widget at once, with no event loop pass in between.
TEST_F(QtRenderer, ModelChangesShowInTheWidgets) {
  QDialog* window = ShowActive();
  ASSERT_TRUE(window);
  dialog.control(kA).SetText("MADURAI");
  EXPECT_EQ(Widget<QLineEdit>(kA)->text(), "MADURAI");

  dialog.control(kB).SetEnabled(false);
  EXPECT_FALSE(Widget<QLineEdit>(kB)->isEnabled());
  // Disabling the group box also disables the check box whose container it is. Enabling it again
  // re-enables the check box.
  dialog.control(kGroup).SetEnabled(false);  // and what the group box holds
  EXPECT_FALSE(Widget<QCheckBox>(kCheck)->isEnabled());
  dialog.control(kGroup).SetEnabled(true);
  EXPECT_TRUE(Widget<QCheckBox>(kCheck)->isEnabled());

  dialog.control(kNote).SetTextColor(ui::Rgb(255, 0, 0));
  EXPECT_EQ(Widget<QLabel>(kNote)->palette().color(QPalette::Active, QPalette::WindowText),
            QColor(255, 0, 0));
  dialog.control(kA).SetBackColor(ui::Rgb(0, 0, 255));
  EXPECT_EQ(Widget<QLineEdit>(kA)->palette().color(QPalette::Base), QColor(0, 0, 255));
  // The Base colour of a fresh line edit, used to check that kSystemColor brings back the standard
  // colour.
  const QColor standard = QLineEdit().palette().color(QPalette::Base);
  dialog.control(kA).SetBackColor(ui::kSystemColor);
  EXPECT_EQ(Widget<QLineEdit>(kA)->palette().color(QPalette::Base), standard);

  dialog.control(kCheck).SetChecked(true);
  EXPECT_TRUE(Widget<QCheckBox>(kCheck)->isChecked());
  dialog.control(kNote).SetVisible(false);
  EXPECT_TRUE(Widget<QLabel>(kNote)->isHidden());
  dialog.control(kCombo).AddItem("KERALA");
  dialog.control(kCombo).AddItem("TAMIL NADU");
  // The combo matches the item whatever its case and shows the item's own spelling.
  dialog.control(kCombo).SetText("tamil nadu");
  EXPECT_EQ(Widget<QComboBox>(kCombo)->currentText(), "TAMIL NADU");
  dialog.control(kProgress).SetRange(0, 10);
  dialog.control(kProgress).SetPosition(4);
  EXPECT_EQ(Widget<QProgressBar>(kProgress)->value(), 4);
  dialog.control(kA).SetTip("Town");
  EXPECT_EQ(Widget<QLineEdit>(kA)->toolTip(), "Town");
  dialog.control(kA).SetReadOnly(true);
  EXPECT_TRUE(Widget<QLineEdit>(kA)->isReadOnly());
  dialog.control(kA).SetTextSelection(1, 3);
  // Arguments are start and length: on "MADURAI", start 1 and length 3 give "ADU".
  EXPECT_EQ(Widget<QLineEdit>(kA)->selectedText(), "ADU");
  dialog.SetCaption("TALVO - Modify");
  EXPECT_EQ(window->windowTitle(), "TALVO - Modify");

  log.clear();
  dialog.SetFocus(kSave);
  EXPECT_EQ(QApplication::focusWidget(), Widget<QPushButton>(kSave));
  EXPECT_EQ(log, (Log{"out 10", "in 13"}));  // nothing more from Qt's own focus events
}

// The items and the selection are set before ShowActive creates the widgets.
TEST_F(QtRenderer, AChoiceInAComboGoesIntoTheModel) {
  int choices = 0;
  dialog.On(kCombo, Event::SelChange, [&] { ++choices; });
  for (const char* state : {"KERALA", "TAMIL NADU", "KARNATAKA"})
    dialog.control(kCombo).AddItem(state);
  dialog.control(kCombo).SetSelection(0);
  ASSERT_TRUE(ShowActive());
  auto* combo = Widget<QComboBox>(kCombo);

  bool mayLeave = false;
  // A validator that returns false holds the focus in A. The click on the combo then neither moves
  // the focus nor opens the list.
  dialog.OnValidate(kA, [&] { return mayLeave; });
  QTest::mouseClick(combo, Qt::LeftButton);  // the box keeps the focus: the list stays shut
  EXPECT_EQ(dialog.focus(), &dialog.control(kA));
  EXPECT_FALSE(combo->view()->isVisible());

  mayLeave = true;
  dialog.SetFocus(kCombo);
  // Down moves the selection from 0 to 1. It fires SelChange once and sets the model text to the
  // new item.
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(dialog.control(kCombo).selection(), 1);
  EXPECT_EQ(dialog.control(kCombo).text(), "TAMIL NADU");
  EXPECT_EQ(choices, 1);
  EXPECT_EQ(combo->currentText(), "TAMIL NADU");
}

// The model stores CR LF and the widget stores "\n". After typing, the model text "ab\r\ncd" has 6
// characters, while the widget's caret is at 5 at the end of "ab\ncd". The model's offset 4 maps
// to widget offset 3, and after "x" the widget's caret is at 4.
TEST_F(QtRenderer, AMultiLineBoxShowsItsLinesAndTheModelsCaret) {
  ASSERT_TRUE(ShowActive());
  dialog.SetFocus(kRemarks);
  auto* remarks = Widget<QPlainTextEdit>(kRemarks);
  ASSERT_EQ(QApplication::focusWidget(), remarks);
  QTest::keyClicks(remarks, "ab");
  QTest::keyClick(remarks, Qt::Key_Return);
  QTest::keyClicks(remarks, "cd");
  EXPECT_EQ(dialog.control(kRemarks).text(), "ab\r\ncd");  // lines break with CR LF
  EXPECT_EQ(remarks->toPlainText(), "ab\ncd");
  EXPECT_EQ(remarks->textCursor().position(), 5);
  dialog.control(kRemarks).SetTextSelection(4, 2);  // "cd": the model counts CR LF as two
  EXPECT_EQ(remarks->textCursor().selectedText(), "cd");
  QTest::keyClicks(remarks, "x");  // replaces the selection
  EXPECT_EQ(dialog.control(kRemarks).text(), "ab\r\nx");
  EXPECT_EQ(remarks->toPlainText(), "ab\nx");
  EXPECT_EQ(remarks->textCursor().position(), 4);
}

// Ctrl+C on the selected "4711" must reach both the system clipboard and the toolkit's view of it.
// Ctrl+V into B keeps only the first line, "123456", cut to the limit of 4. The whole paste counts
// as a single change.
TEST_F(QtRenderer, CopyAndPasteGoThroughTheModelAndTheClipboard) {
  ASSERT_TRUE(ShowActive());
  QTest::keyClicks(QApplication::focusWidget(), "4711");
  dialog.control(kA).SelectAllText();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "4711");
  EXPECT_EQ(toolkit.clipboardText(), "4711");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  log.clear();
  QGuiApplication::clipboard()->setText("123456\nsecond line");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(dialog.control(kB).text(), "1234");  // the first line, cut to the box's limit
  EXPECT_EQ(Widget<QLineEdit>(kB)->text(), "1234");
  EXPECT_EQ(log, (Log{"change 11"}));
}

// The model's key as the user types it on a real keyboard.
void SendKey(QWidget* widget, const ui::Key& key) {
  Qt::KeyboardModifiers mods;
  if (key.shift) mods |= Qt::ShiftModifier;
  if (key.ctrl) mods |= Qt::ControlModifier;
  if (key.alt) mods |= Qt::AltModifier;
  const std::pair<int, Qt::Key> specials[] = {
      {ui::Key::kLeft, Qt::Key_Left},           {ui::Key::kRight, Qt::Key_Right},
      {ui::Key::kHome, Qt::Key_Home},           {ui::Key::kEnd, Qt::Key_End},
      {ui::Key::kBackspace, Qt::Key_Backspace}, {ui::Key::kDelete, Qt::Key_Delete},
      {ui::Key::kInsert, Qt::Key_Insert}};
  for (const auto& [code, qtKey] : specials) {
    if (code == key.code) return QTest::keyClick(widget, qtKey, mods);
  }
  const char c = key.character();
  // The cast to unsigned char keeps isalpha defined for characters above 127.
  if ((key.ctrl || key.alt) && std::isalpha(static_cast<unsigned char>(c))) {
    return QTest::keyClick(widget, static_cast<Qt::Key>(Qt::Key_A + (std::tolower(c) - 'a')), mods);
  }
  // Key_unknown with the character as event text, the way a typed printable key arrives.
  QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(QChar(key.code)), mods);
}

// Every shared editing case runs against the real widget. Each case clears the clipboard, sets the
// text, selects from anchor to caret and focuses A. The counter is reset only after that setup, so
// the setup's own changes are not counted.
TEST_F(QtRenderer, TheEditingKeysGiveTheSameInARealWidget) {
  ASSERT_TRUE(ShowActive());
  auto* widget = Widget<QLineEdit>(kA);
  ui::Control& box = dialog.control(kA);
  int changes = 0;
  dialog.On(kA, Event::Change, [&] { ++changes; });
  for (const editing::Case& c : editing::Cases()) {
    toolkit.ClearClipboard();
    box.SetText(c.text);
    box.SelectFromTo(c.anchor, c.caret);
    dialog.SetFocus(kA);
    changes = 0;
    for (const ui::Key& key : c.keys) SendKey(widget, key);
    EXPECT_EQ(box.text(), c.textAfter) << c.name;
    EXPECT_EQ(box.anchor(), c.anchorAfter) << c.name;
    EXPECT_EQ(box.caret(), c.caretAfter) << c.name;
    EXPECT_EQ(changes, c.changes) << c.name;
    // The widget shows what the model holds.
    EXPECT_EQ(widget->text().toStdString(), c.textAfter) << c.name;
    EXPECT_EQ(widget->cursorPosition(), c.caretAfter) << c.name;
    // The absolute difference is taken because the anchor may lie after the caret.
    EXPECT_EQ(widget->selectedText().size(), std::abs(c.caretAfter - c.anchorAfter)) << c.name;
  }
}

TEST_F(QtRenderer, ADoubleClickInABoxSelectsAWord) {
  ASSERT_TRUE(ShowActive());
  auto* widget = Widget<QLineEdit>(kA);
  dialog.control(kA).SetText("HELLO WORLD");
  QPoint at(0, widget->height() / 2);  // a point inside "WORLD"
  while (at.x() < widget->width() && widget->cursorPositionAt(at) < 8) at.rx()++;
  QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(widget->selectedText(), "WORLD");
  // A double click selects the whole word, start 6 and length 5, and the model's selection
  // matches.
  EXPECT_EQ(dialog.control(kA).selectionStart(), 6);
  EXPECT_EQ(dialog.control(kA).selectionLength(), 5);
}

TEST_F(QtRenderer, ADisabledBoxReadsLikeAReadOnlyOneAndTheFocusedButtonIsMarked) {
  ASSERT_TRUE(ShowActive());
  dialog.control(kB).SetEnabled(false);
  const QPalette palette = Widget<QLineEdit>(kB)->palette();
  // Disabled text has the same colour as active text, so a disabled box reads like a read-only
  // one.
  EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text),
            palette.color(QPalette::Active, QPalette::Text));
  dialog.SetFocus(kSave);
  EXPECT_TRUE(Widget<QPushButton>(kSave)->hasFocus());
  // Focus set by the model must count as keyboard focus, so that the style draws the focus mark.
  EXPECT_TRUE(backend.windowOf(dialog)->testAttribute(Qt::WA_KeyboardFocusChange))
      << "the style draws the focus mark";
}

TEST_F(QtRenderer, APictureControlShowsItsBitmap) {
  ASSERT_TRUE(ShowActive());
  // Three by two, six pixels of the same value. Pixel (2, 1) is the bottom-right one.
  dialog.control(kPicture).SetPicture({3, 2, std::vector<std::uint32_t>(6, 0x0000FF00u)});
  const QPixmap shown = Widget<QLabel>(kPicture)->pixmap();
  ASSERT_EQ(shown.size(), QSize(3, 2));
  EXPECT_EQ(shown.toImage().pixelColor(2, 1), QColor(0, 255, 0));
}

TEST_F(QtRenderer, ControlsSitAtTheirTemplateRectanglesWithTheirNames) {
  QDialog* window = ShowActive();
  ASSERT_TRUE(window);
  const ui::qt::DialogUnits units;
  // Both the window size and the control geometry come from dialog units through DialogUnits.
  EXPECT_EQ(window->size(), units.ToPixels(ui::Size{220, 140}));
  EXPECT_EQ(Widget<QLineEdit>(kB)->geometry(), units.ToPixels(ui::Rect{50, 23, 80, 12}));
  // The box takes its accessible name from the label before it, without the access-key ampersand.
  // The label's buddy is what lets Alt+N reach the box.
  EXPECT_EQ(Widget<QLineEdit>(kA)->accessibleName(), "Name :");
  EXPECT_EQ(Widget<QLabel>(kNameLabel)->buddy(), Widget<QLineEdit>(kA));
  EXPECT_EQ(window->windowTitle(), "TALVO - Entry");
  // The group box lies behind the check box it holds, though the template lists it later.
  const QObjectList& order = Widget<QGroupBox>(kGroup)->parent()->children();
  EXPECT_LT(order.indexOf(Widget<QGroupBox>(kGroup)), order.indexOf(Widget<QCheckBox>(kCheck)));
  EXPECT_TRUE(Widget<QPushButton>(ui::IDOK)->isDefault());

  // A width of -1 keeps the current width, units.x(220). The height of 300 is taken as pixels, not
  // dialog units.
  dialog.MoveWindow(ui::Rect{45, 70, -1, 300});
  EXPECT_EQ(window->height(), 300);
  EXPECT_EQ(window->width(), units.x(220));
}

TEST_F(QtRenderer, AnAccessKeyClicksItsButtonOrFocusesTheBoxAfterItsLabel) {
  int saves = 0;
  dialog.On(kSave, Event::Click, [&] { ++saves; });
  ASSERT_TRUE(ShowActive());
  // Alt+S clicks Save once and moves the focus there, and no "s" reaches the box.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(dialog.focus(), &dialog.control(kSave));
  EXPECT_EQ(dialog.control(kA).text(), "");  // not typed into the box
  // The label "&Name :" owns N, and its key focuses A, the box after it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(dialog.focus(), &dialog.control(kA));
}

TEST_F(QtRenderer, TheCloseBoxAsksTheModel) {
  QDialog* window = ShowActive();
  ASSERT_TRUE(window);
  // Closing the window runs the cancel command, so the dialog ends with IDCANCEL.
  window->close();  // the cancel button's command: the modeless dialog ends and hides
  EXPECT_TRUE(dialog.hasEnded());
  EXPECT_EQ(dialog.result(), ui::IDCANCEL);
  EXPECT_FALSE(window->isVisible());
}

// ProcessEnd thrown in a click handler inside a modal run: the run unwinds as ProcessEnd, and
// the exit code comes out of Exec (or out of the run itself when no main loop runs).
TEST_F(QtRenderer, EndingTheProcessInAModalRunUnwindsItWithTheExitCode) {
  // The click handler ends the process with code 3.
  dialog.On(kSave, Event::Click, [&] { toolkit.EndProcess(3); });
  int unwoundWith = -1;
  // The click is queued by a zero timer before DoModal blocks. The catch records the code and
  // rethrows, so ProcessEnd leaves the posted task and Exec returns its code.
  const auto runModal = [&] {
    QTimer::singleShot(0, [&] {
      QDialog* window = backend.windowOf(dialog);
      ASSERT_TRUE(window && window->isVisible() && window->isModal());
      QTest::mouseClick(Widget<QPushButton>(kSave), Qt::LeftButton);
    });
    try {
      dialog.DoModal();
    } catch (const ui::ProcessEnd& end) {
      unwoundWith = end.exitCode;
      throw;
    }
  };
  // Post queues runModal, and Exec runs the main loop that executes it.
  backend.Post(runModal);
  EXPECT_EQ(backend.Exec(), 3);
  EXPECT_EQ(unwoundWith, 3);
  EXPECT_FALSE(backend.windowOf(dialog)->isVisible());
  EXPECT_TRUE(backend.ending());
  // Once the process is ending, a new modal run throws at once.
  EXPECT_THROW(dialog.DoModal(), ui::ProcessEnd);  // the process is ending: no more runs
}

// No Create is called, so DoModal builds the window itself. With no main loop running, ProcessEnd
// comes out of DoModal, and a later Exec still returns the code 5.
TEST(QtBackend, EndingTheProcessWithoutAMainLoopUnwindsTheModalRun) {
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  ui::Dialog dialog(toolkit, Form());
  dialog.On(kSave, Event::Click, [&] { toolkit.EndProcess(5); });
  QTimer::singleShot(0, [&] {
    QTest::mouseClick(backend.windowOf(dialog)->findChild<QPushButton*>("13"), Qt::LeftButton);
  });
  try {
    dialog.DoModal();
    ADD_FAILURE() << "the modal run returned";
  } catch (const ui::ProcessEnd& end) {
    EXPECT_EQ(end.exitCode, 5);
  }
  EXPECT_EQ(backend.Exec(), 5);
}

// An exception other than ProcessEnd thrown from a posted task ends Exec with
// kInternalErrorExitCode and writes its message to stderr.
TEST(QtBackend, AnyOtherExceptionInAHandlerEndsTheProcessWithCode70) {
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  backend.Post([] { throw std::runtime_error("record list damaged"); });
  testing::internal::CaptureStderr();
  EXPECT_EQ(backend.Exec(), ui::qt::QtBackend::kInternalErrorExitCode);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("record list damaged"), std::string::npos);
}

// The timer is armed before DoModal blocks. EndDialog hides the window inside the handler, before
// DoModal returns IDOK.
TEST_F(QtRenderer, AModalRunReturnsTheResultWhenTheDialogEnds) {
  QTimer::singleShot(0, [&] { QTest::mouseClick(Widget<QPushButton>(ui::IDOK), Qt::LeftButton); });
  bool visibleAfterEnd = true;
  dialog.On(ui::IDOK, Event::Click, [&] {
    dialog.EndDialog(ui::IDOK);
    visibleAfterEnd = backend.windowOf(dialog)->isVisible();  // gone before the caller goes on
  });
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  EXPECT_FALSE(visibleAfterEnd);
}

// A second dialog from the same template. The toolkit's active dialog follows whichever window Qt
// activates.
TEST_F(QtRenderer, AWindowTheUserActivatesBecomesTheToolkitsActiveWindow) {
  QDialog* window = ShowActive();
  ASSERT_TRUE(window);
  ui::Dialog second(toolkit, Form());
  second.Create();
  second.Show();
  QDialog* other = backend.windowOf(second);
  ASSERT_TRUE(QTest::qWaitForWindowActive(other));
  EXPECT_EQ(toolkit.activeDialog(), &second);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(toolkit.activeDialog(), &dialog);
}

// Destroy runs inside the window's own click handler. windowOf becomes null at once, but the
// QDialog is only hidden and is deleted at the DeferredDelete pass. The button that sent the click
// therefore outlives its handler.
TEST_F(QtRenderer, AWindowDestroyedByItsOwnButtonGoesSafely) {
  dialog.On(kSave, Event::Click, [&] { dialog.Destroy(); });
  QDialog* window = ShowActive();
  ASSERT_TRUE(window);
  const QPointer<QDialog> watch = window;
  QTest::mouseClick(Widget<QPushButton>(kSave), Qt::LeftButton);
  EXPECT_EQ(backend.windowOf(dialog), nullptr);
  EXPECT_FALSE(watch && watch->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  // Show after Destroy builds a new window for the same dialog.
  dialog.Show();  // a new window for the same dialog
  ASSERT_TRUE(backend.windowOf(dialog));
  EXPECT_NE(backend.windowOf(dialog), watch.data());
}

// Keep hands ownership to the toolkit. DestroyLater hides the window now and posts the
// destruction. processEvents runs it, which ends the keeping, and the DeferredDelete pass then
// deletes the QDialog.
TEST(QtBackend, AKeptWindowEndingItselfFromARealClickIsDeletedAfterTheEvent) {
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  ui::Dialog& form = toolkit.Keep(std::make_unique<ui::Dialog>(toolkit, Form()));
  form.On(kSave, Event::Click, [&] { form.DestroyLater(); });
  form.Create();
  form.Show();
  const QPointer<QDialog> window = backend.windowOf(form);
  ASSERT_TRUE(window);
  QTest::mouseClick(window->findChild<QPushButton*>(QString::number(kSave)), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(toolkit.keeps(form));
  QCoreApplication::processEvents();  // the posted destruction
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(toolkit.keeps(form));
  EXPECT_TRUE(window.isNull());
}

// The dialog is 843 units tall at 1.625 pixels per unit, so its content is 1370 pixels. The edit
// at unit 800 sits at pixel 1300, so its screen y is 70 + 1300 - 450 = 920.
TEST(QtBackend, ATallDialogShowsItsContentAtTheModelsScrollPositionAndAsksTheModelToScroll) {
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  ui::DialogTemplate t{
      .resourceId = 131, .size = {200, 843}, .captionBar = false, .verticalScrollBar = true};
  t.controls = {{.kind = ControlKind::Edit, .id = 1, .rect = {10, 10, 80, 12}},
                {.kind = ControlKind::Edit, .id = 2, .rect = {10, 800, 80, 12}}};
  ui::Dialog form(toolkit, t);
  std::vector<std::pair<ui::ScrollAction, int>> asked;
  std::vector<int> keys;
  // The renderer reports the action and the current position, and the model decides. LineDown adds
  // 30, turning 450 into 480, and any other action takes the reported position. The bar follows
  // whatever position the model sets.
  form.OnScrollAction([&](ui::ScrollAction action, int position) {
    asked.emplace_back(action, position);
    form.SetScrollPosition(action == ui::ScrollAction::LineDown ? form.scrollPosition() + 30
                                                                : position);
  });
  form.SetKeyPreview([&](ui::Control*, ui::Key& key) { keys.push_back(key.code); });
  form.Create();
  // Set after Create, once the window and its bar exist.
  form.SetScrollRange(0, 900);
  form.MoveWindow(ui::Rect{45, 70, -1, 500});  // as the entry form places itself
  form.Show();
  QDialog* window = backend.windowOf(form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* bar = window->findChild<QScrollBar*>("dialogScrollBar");
  ASSERT_TRUE(bar);
  EXPECT_EQ(window->height(), 500);
  EXPECT_EQ(window->pos(), QPoint(45, 70));
  QLineEdit* far = window->findChild<QLineEdit*>("2");
  EXPECT_EQ(far->parentWidget()->height(), 1370);  // 843 units at 1.625 pixels
  EXPECT_EQ(bar->maximum(), 900);

  // Focusing the far box scrolls nothing; only SetScrollPosition moves the content, shifting it up
  // by 450 pixels.
  form.SetFocus(2);  // the renderer does not scroll by itself
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(far->parentWidget()->y(), 0);
  form.SetScrollPosition(450);
  EXPECT_EQ(bar->value(), 450);
  EXPECT_EQ(far->parentWidget()->y(), -450);
  EXPECT_EQ(form.ScreenRectOf(form.control(2)).y, 70 + 1300 - 450);

  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form.scrollPosition(), 480);
  EXPECT_EQ(bar->value(), 480);
  bar->setSliderPosition(100);  // as a drag of the thumb does
  EXPECT_EQ(form.scrollPosition(), 100);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], std::make_pair(ui::ScrollAction::LineDown, 450));
  EXPECT_EQ(asked[1], std::make_pair(ui::ScrollAction::Thumb, 100));

  // PageDown and PageUp reach only the key preview. The scroll position stays at 100.
  QTest::keyClick(window->findChild<QLineEdit*>("2"), Qt::Key_PageDown);
  QTest::keyClick(window->findChild<QLineEdit*>("2"), Qt::Key_PageUp);
  EXPECT_EQ(keys, (std::vector<int>{ui::Key::kPageDown, ui::Key::kPageUp}));
  EXPECT_EQ(form.scrollPosition(), 100) << "the keys are the model's to act on";
}

// ProcessEvents inside a posted task runs the EndProcess task, which unwinds out of the loop.
// rounds staying below 1000 shows the loop was cut short.
TEST(QtBackend, AWaitingLoopUnwindsWhenAHandlerEndsTheProcess) {
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  int rounds = 0;
  backend.Post([&] {
    toolkit.Post([&] { toolkit.EndProcess(4); });
    for (; rounds < 1000; ++rounds) toolkit.ProcessEvents();  // "do events" until done
  });
  EXPECT_EQ(backend.Exec(), 4);
  EXPECT_LT(rounds, 1000);
}

// The worker only queues the task, and join makes sure it is queued before Exec starts. The task
// runs inside Exec on the test's own thread and sets the exit code 6.
TEST(QtBackend, TasksPostedFromAnotherThreadRunOnTheWindowsThread) {
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  std::thread::id ranOn;
  std::thread worker([&] {
    toolkit.Post([&] {
      ranOn = std::this_thread::get_id();
      toolkit.EndProcess(6);
    });
  });
  worker.join();
  EXPECT_EQ(backend.Exec(), 6);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Only command 32771, the menu's Add, is disabled, until addEnabled is set. Commands, paint sizes
// and close requests are recorded for the tests to check.
class TestFrame : public ui::FrameWindow {
 public:
  using FrameWindow::FrameWindow;
  bool addEnabled = false;
  std::vector<int> commands;
  int closeRequests = 0;
  std::vector<ui::Size> paints;
  bool IsCommandEnabled(int command) const override { return command != 32771 || addEnabled; }
  void OnCommand(int command) override { commands.push_back(command); }

 protected:
  void OnPaint(ui::Canvas& canvas, ui::Size client) override {
    paints.push_back(client);
    canvas.Fill(ui::Rgb(100, 100, 100));
    const ui::Picture red{2, 2, std::vector<std::uint32_t>(4, 0x00FF0000u)};
    // Centres the 2x2 picture: for a view 100 wide, x is (100 - 2) / 2 = 49, covering pixels 49
    // and 50, so the centre pixel 50 is red.
    canvas.DrawPicture(red, {(client.width - 2) / 2, (client.height - 2) / 2});
  }
  void OnCloseRequest() override { ++closeRequests; }
};

TEST(QtFrame, TheFrameShowsItsMenuPanesAndViewAndAsksBeforeClosing) {
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  TestFrame frame(toolkit, "TALVOClient - Korvex");
  // The entry with empty text and id 0 becomes a separator, which takes action index 1, so Exit is
  // index 2.
  frame.SetMenu({{"A&pplication", 0, {{"&Add", 32771}, {"", 0}, {"E&xit", 32775}}}});
  frame.SetStatusPanes({"Ready", "CAP", "NUM", "SCRL"});
  frame.ShowMaximized();
  QMainWindow* window = backend.windowOf(frame);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->windowTitle(), "TALVOClient - Korvex");
  EXPECT_TRUE(window->isMaximized());
  QWidget* view = window->centralWidget();
  // The view is painted at its size once the window has it.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return !frame.paints.empty() && frame.paints.back() == ui::Size{view->width(), view->height()};
  }));
  const QImage shown = view->grab().toImage();
  EXPECT_EQ(shown.pixelColor(view->width() / 2, view->height() / 2), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(100, 100, 100));

  EXPECT_EQ(window->statusBar()->findChild<QLabel*>("pane0")->text(), "Ready");
  EXPECT_EQ(window->statusBar()->findChild<QLabel*>("pane3")->text(), "SCRL");

  QMenu* menu = nullptr;
  for (QMenu* m : window->menuBar()->findChildren<QMenu*>())
    if (m->title() == "A&pplication") menu = m;
  ASSERT_TRUE(menu);
  // Each aboutToShow asks IsCommandEnabled again, so Add follows addEnabled.
  emit menu->aboutToShow();
  EXPECT_FALSE(menu->actions().at(0)->isEnabled());
  frame.addEnabled = true;
  emit menu->aboutToShow();
  EXPECT_TRUE(menu->actions().at(0)->isEnabled());
  menu->actions().at(2)->trigger();
  EXPECT_EQ(frame.commands, (std::vector<int>{32775}));

  // The close box only calls OnCloseRequest, and the window stays. Close() destroys it, and
  // closing the main window makes Exec return 0.
  window->close();
  EXPECT_EQ(frame.closeRequests, 1);
  EXPECT_TRUE(window->isVisible());  // the model decides
  frame.Close();
  EXPECT_EQ(backend.windowOf(frame), nullptr);
  EXPECT_EQ(backend.Exec(), 0);  // closing the main window ends the process
}

// The bar docks as a QToolBar named "dialogBar" and stays hidden until ShowDialogBar(true). Each
// button's enabled state comes from IsCommandEnabled for its id. It is refreshed only at idle
// time, which the empty posted task brings about.
TEST(QtFrame, TheDialogBarDocksAtTheTopAndItsButtonsFollowTheCommandUpdateWhenIdle) {
  ui::qt::QtBackend backend;
  ui::Toolkit toolkit(backend);
  TestFrame frame(toolkit, "TALVOClient - Korvex");
  ui::DialogTemplate t{.resourceId = 103, .size = {481, 17}, .captionBar = false};
  t.controls = {
      {.kind = ControlKind::PushButton, .id = 32771, .text = "|<", .rect = {2, 2, 20, 13}},
      {.kind = ControlKind::PushButton, .id = 1038, .text = "&Find", .rect = {30, 2, 40, 13}}};
  ui::Dialog bar(toolkit, t);
  frame.SetDialogBar(&bar);
  frame.SetAccelerators({{ui::Key{ui::Key::kF1}, 57670}});
  frame.ShowMaximized();
  QMainWindow* window = backend.windowOf(frame);
  auto* dock = window->findChild<QToolBar*>("dialogBar");
  ASSERT_TRUE(dock);
  EXPECT_FALSE(dock->isVisible());
  frame.ShowDialogBar(true);
  EXPECT_TRUE(dock->isVisible());
  auto* first = dock->findChild<QPushButton*>("32771");
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isEnabled());  // Add is off in the test frame
  frame.addEnabled = true;
  toolkit.Post([] {});  // any event: the idle time follows it
  EXPECT_TRUE(QTest::qWaitFor([&] { return first->isEnabled(); }));  // at idle time
  QTest::mouseClick(first, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // The click sends command 32771 and the F1 accelerator sends 57670, in that order.
  QTest::keyClick(window, Qt::Key_F1);
  EXPECT_EQ(frame.commands, (std::vector<int>{32771, 57670}));
  frame.ShowDialogBar(false);
  EXPECT_FALSE(dock->isVisible());
}

// Ctrl letters yield the lowercase letter, not the control character in the event text, and Alt+S
// yields 's'. A modifier key pressed alone is ignored.
TEST(KeyMapping, QtKeysBecomeTheModelsKeys) {
  using Kind = ui::qt::KeyIntent::Kind;
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    Kind kind;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", Kind::Keys, 'a'},
      {Qt::Key_A, Qt::ShiftModifier, "A", Kind::Keys, 'A'},
      {Qt::Key_Tab, Qt::NoModifier, "\t", Kind::Keys, ui::Key::kTab},
      {Qt::Key_Return, Qt::NoModifier, "\r", Kind::Keys, ui::Key::kEnter},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", Kind::Keys, ui::Key::kEnter},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", Kind::Keys, ui::Key::kEscape},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", Kind::Keys, ui::Key::kBackspace},
      {Qt::Key_Delete, Qt::NoModifier, "", Kind::Keys, ui::Key::kDelete},
      {Qt::Key_Home, Qt::NoModifier, "", Kind::Keys, ui::Key::kHome},
      {Qt::Key_Left, Qt::NoModifier, "", Kind::Keys, ui::Key::kLeft},
      {Qt::Key_F1, Qt::NoModifier, "", Kind::Keys, ui::Key::kF1},
      {Qt::Key_PageDown, Qt::NoModifier, "", Kind::Keys, 256 + 34},
      {Qt::Key_C, Qt::ControlModifier, "\x03", Kind::Keys, 'c'},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", Kind::Keys, 'z'},
      {Qt::Key_Insert, Qt::ShiftModifier, "", Kind::Keys, ui::Key::kInsert},
      {Qt::Key_S, Qt::AltModifier, "s", Kind::Keys, 's'},
      {Qt::Key_Udiaeresis, Qt::NoModifier, QString(QChar(0xDC)), Kind::Keys, 0xDC},
      {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)), Kind::Keys, 0x80},
      {Qt::Key_Shift, Qt::ShiftModifier, "", Kind::Ignore, 0},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
    const ui::qt::KeyIntent intent = ui::qt::Interpret(event);
    EXPECT_EQ(intent.kind, c.kind) << c.key;
    if (c.kind == Kind::Keys) {
      ASSERT_EQ(intent.keys.size(), 1u) << c.key;
      EXPECT_EQ(intent.keys[0].code, c.code) << c.key;
    }
  }
  // Qt reports Shift+Tab as Key_Backtab, and the model's key keeps the shift flag.
  const QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(ui::qt::Interpret(backtab).keys.at(0).shift);
}

}  // namespace

// InitGoogleTest runs first and removes its own flags from argv. QApplication then gets the rest
// and lives for the whole test run.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Off screen unless told otherwise, also when CTest only asks for the list of tests.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);  // the windows need one, for every test
  return RUN_ALL_TESTS();
}
