#pragma once
// A field-check test: the entry form's template built into a dialog with every data box
// enabled, its focus and change events routed to the field checks, and a small stand-in for
// the form's scrolling, all driven by the scripted driver. The check state and the date
// validator's state start as in a program that has just started.

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "mirsaclient/entry/DateBoxes.h"
#include "mirsaclient/entry/checks/CheckState.h"
#include "mirsaclient/entry/checks/EntryFormView.h"
#include "mirsaclient/entry/checks/FieldChecks.h"
#include "mirsaclient/entry/checks/SharedProcedures.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "mirsaclient/resources/ApplicationFormTemplate.h"
#include "platform/Clock.h"
#include "tests/mirsaclient/entry/EntryFixture.h"
#include "ui/Dialog.h"

namespace mirsa_test {

// The entry form as the checks see it, over the template's dialog.
class CheckedForm : public mirsa::EntryFormView {
 public:
  // The form's page on the screen: the top of its client area, and pixels per dialog unit.
  static constexpr int kClientTop = 100;
  static constexpr int kPixelsPerEightUnits = 13;
  static constexpr int kUpperEdge = 50;  // scroll-into-view thresholds (screen y)
  static constexpr int kLowerEdge = 570;
  static constexpr int kLastPosition = 900;
  static constexpr const char* kBranchPlr = "12.5";

  explicit CheckedForm(ui::Toolkit& toolkit) : form_(toolkit, mirsa::ApplicationFormTemplate()) {
    for (const auto& c : form_.controls()) {
      const int id = c->id();
      if (id <= 0) continue;
      for (ui::Event e : {ui::Event::FocusIn, ui::Event::FocusOut, ui::Event::Change})
        form_.On(id, e, [this, id, e] { mirsa::RunFieldChecks(*this, id, e); });
    }
    mirsa::BeepOnRefusedDateKeys(form_);
    form_.Create();
    for (const auto& c : form_.controls()) {
      const int id = c->id();
      const bool total = id == mirsa::IDC_PROJECT_OUTLAY || id == mirsa::IDC_EQUITY_TOTAL ||
                         id == mirsa::IDC_TOTAL_PERIOD;
      c->SetEnabled(!total);
    }
    for (int id : {mirsa::IDC_SCHEME, mirsa::IDC_LAST_DISBURSEMENT})
      form_.control(id).SetSelection(0);
    form_.control(mirsa::IDC_NEW_UNIT).SetChecked(true);
    form_.control(mirsa::IDC_FACILITY_TC).SetChecked(true);
    form_.SetDlgItemText(mirsa::IDC_PLR, kBranchPlr);  // as a new application starts
    form_.Show();
  }

  ui::Dialog& dialog() override { return form_; }
  int scrollPosition() const override { return position_; }
  void ScrollTo(int position) override {
    position_ = position;
    scrolls.push_back(position);
  }
  void ScrollIntoView(int id, int step) override {
    const int bottom = BoxBottomOnScreen(id);
    if (bottom <= kUpperEdge && position_ > 0) ScrollTo(std::max(0, position_ - step));
    if (bottom >= kLowerEdge && position_ < kLastPosition)
      ScrollTo(std::min(kLastPosition, position_ + step));
  }
  int BoxBottomOnScreen(int id) const override {
    const ui::Rect& r = form_.control(id).rect();
    return kClientTop + (r.y + r.height) * kPixelsPerEightUnits / 8 - position_;
  }
  void ResetDateBox(int id) override { mirsa::ResetDateBox(form_.control(id)); }
  bool facilityBoth() const override { return form_.control(mirsa::IDC_FACILITY_BOTH).checked(); }

  // Every scroll position the checks chose, in order.
  std::vector<int> scrolls;

 private:
  ui::Dialog form_;
  int position_ = 0;
};

// A message box of the field checks: OK button, exclamation icon.
inline ui::ExpectedBox Prompt(std::string text, std::string caption = mirsa::kCaptionFieldCheck) {
  return {std::move(text), std::move(caption), ui::Icon::Warning, ui::Buttons::Ok, {}};
}

// A scripted user session on the checked form, and what it must leave behind.
struct Session {
  std::string name;
  std::vector<std::pair<int, std::string>> given;  // box texts before the user starts
  std::vector<int> checked;                        // check boxes and radio buttons set
  std::function<void(ui::ScriptDriver&)> user;     // keys, clicks and the boxes answered
  int focus = 0;                                   // the box holding the caret at the end
  std::vector<std::pair<int, std::string>> texts;  // box texts at the end
  int beeps = 0;                                   // tones of 430 Hz, 500 ms
};

inline void PrintTo(const Session& s, std::ostream* os) {
  *os << s.name;
}

// The check state of a program that has just started, for the life of a test.
struct FreshCheckState {
  FreshCheckState() { mirsa::ResetCheckState(); }
  ~FreshCheckState() { mirsa::ResetCheckState(); }
};

class CheckedFormTest : public EntryTest {
 protected:
  ui::Dialog& dialog() { return view.dialog(); }
  std::string text(int id) { return dialog().GetDlgItemText(id); }
  int focusId() { return dialog().focus() ? dialog().focus()->id() : 0; }
  // The tones of the checks (430 Hz, 500 ms) since the test began.
  int beeps() const { return static_cast<int>(driver.sounds().size()); }
  void Play() { driver.Play(view.dialog()); }

  // Plays a session and checks its outcome; the message boxes are checked by the script.
  void Run(const Session& s) {
    SCOPED_TRACE(s.name);
    for (const auto& [id, value] : s.given) dialog().SetDlgItemText(id, value);
    for (int id : s.checked) dialog().control(id).SetChecked(true);
    const std::size_t tonesBefore = driver.sounds().size();
    s.user(driver);
    Play();
    EXPECT_TRUE(driver.scriptDone()) << driver.stepsLeft() << " steps left";
    if (s.focus != 0) {
      EXPECT_EQ(focusId(), s.focus);
    }
    for (const auto& [id, value] : s.texts) EXPECT_EQ(text(id), value) << "box " << id;
    EXPECT_EQ(static_cast<int>(driver.sounds().size() - tonesBefore), s.beeps);
    for (const ui::Tone& t : driver.sounds()) EXPECT_EQ(t, (ui::Tone{430, 500}));
  }

  platform::ScopedFixedClock clock{{.year = 2026, .month = 12, .day = 12, .hour = 10}};
  FreshCheckState freshState;  // before the form, whose first focus arms the prompts
  CheckedForm view{toolkit};
};

}  // namespace mirsa_test

namespace mirsa_test {

// A table of sessions, each played on a fresh form: TEST_P(X, Plays) { Run(GetParam()); }.
class SessionTest : public CheckedFormTest, public ::testing::WithParamInterface<Session> {};

}  // namespace mirsa_test
