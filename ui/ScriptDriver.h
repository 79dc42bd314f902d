#pragma once
// The scripted driver: how tests play a user. A test queues what the user does (type, Tab,
// click, choose, answer the next message box) and then runs the program's code. Every modal
// run pulls its next step from the script; a modal run that waits on an empty script, and a
// message box that no step expects, fail the test with the window's caption or the box's text.
//
// The driver is strict: typing into a box that did not get the focus fails, naming the box and
// the control that kept the focus; steps still queued when the driver goes fail the test (the
// tests' shared check, tests/support/LeftoverSteps.cpp, reports them through
// SetLeftoverStepsHandler).

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Backend.h"
#include "ui/Dialog.h"
#include "ui/MessageBox.h"
#include "ui/Types.h"

namespace ui {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a test expects of a message box. Empty parts are not checked.
struct ExpectedBox {
  std::string text;
  std::optional<std::string> caption;
  std::optional<Icon> icon;
  std::optional<Buttons> buttons;
  std::optional<int> defaultButton;
};

class ScriptDriver : public Backend {
 public:
  ScriptDriver() = default;
  ScriptDriver(const ScriptDriver&) = delete;
  ScriptDriver& operator=(const ScriptDriver&) = delete;
  ~ScriptDriver() override;
  // Who hears of steps left unused when a driver goes (the test support sets it once).
  static void SetLeftoverStepsHandler(void (*handler)(const std::string& message));

  // Steps, run in order. `dialog` is the resource id of the window the step is meant for
  // (0: whichever window is running); a step meant for another window fails the test.
  ScriptDriver& Type(int id, std::string text, int dialog = 0);  // click into the box, type
  ScriptDriver& Type(std::string_view name, std::string_view text);
  ScriptDriver& Replace(int id, std::string text, int dialog = 0);  // select all, then type
  ScriptDriver& Keys(std::string text, int dialog = 0);             // type into the focused control
  ScriptDriver& Press(Key key, int dialog = 0);
  ScriptDriver& Tab(int dialog = 0);
  ScriptDriver& BackTab(int dialog = 0);
  ScriptDriver& Click(int id, int dialog = 0);
  ScriptDriver& Click(std::string_view name);
  ScriptDriver& Focus(int id, int dialog = 0);
  ScriptDriver& Choose(int id, int item, int dialog = 0);
  ScriptDriver& Choose(std::string_view name, std::string_view item);
  ScriptDriver& Paste(int id, std::string text, int dialog = 0);
  ScriptDriver& Scroll(std::string_view name, int position);
  // The running dialog's own scroll bar (a scrolling dialog): a line, a page or the thumb.
  ScriptDriver& ScrollDialog(ScrollAction action, int thumbPosition = 0, int dialog = 0);
  ScriptDriver& CloseBox(int dialog = 0);
  // A step of the test's own, run against the window that is running (checks, for example).
  ScriptDriver& Do(std::function<void(Dialog&)> step, int dialog = 0);
  // The running window waits, running what the program posts (a worker thread's results), until
  // the process ends; fails when nothing more is posted for a long while.
  ScriptDriver& UntilProcessEnds(int dialog = 0);
  // Drops the steps still queued (a test that means to leave them).
  void DiscardSteps() { steps_.clear(); }
  // Answers the next message box, after checking it.
  ScriptDriver& Answer(ExpectedBox expected, ui::Answer answer = ui::Answer::Ok);
  ScriptDriver& Answer(std::string text, std::string caption, ui::Answer answer = ui::Answer::Ok);

  // Runs the queued steps against a modeless window until the script is empty or the window is
  // destroyed (the steps after that are left for whatever runs next).
  void Play(Dialog& dialog);
  // Runs tasks posted by the program (Toolkit::Post), then the frames' idle time.
  void RunPosted();
  bool scriptDone() const { return steps_.empty(); }
  std::size_t stepsLeft() const { return steps_.size(); }

  // What happened.
  const std::vector<MessageBoxSpec>& boxes() const { return boxes_; }
  std::vector<std::string> boxTexts() const;
  const std::vector<Tone>& sounds() const { return sounds_; }
  const std::vector<const Dialog*>& shownWindows() const { return shown_; }
  // The windows on the screen now: shown and neither hidden, ended nor destroyed since.
  const std::vector<const Dialog*>& visibleWindows() const { return visible_; }
  // The frames shown and not closed; each is told when the driver is idle (after every step).
  const std::vector<FrameWindow*>& frames() const { return frames_; }

  // Backend.
  void RunModal(Dialog& dialog) override;
  void EndModal(Dialog& dialog) override;
  void ShowWindow(Dialog& dialog) override;
  void HideWindow(Dialog& dialog) override;
  void DestroyWindow(Dialog& dialog) override;
  void ShowFrame(FrameWindow& frame) override;
  void FrameChanged(FrameWindow& frame) override;
  void CloseFrame(FrameWindow& frame) override;
  ui::Answer ShowMessageBox(const MessageBoxSpec& box) override;
  void Sound(const Tone& tone) override;
  void SetWaitCursor(bool on) override;
  void Post(std::function<void()> task) override;
  void ProcessEvents() override { RunPosted(); }
  // Records the request and answers shellOpenResult (true unless a test says otherwise).
  bool ShellOpen(const std::filesystem::path& file) override;
  const std::vector<std::filesystem::path>& shellOpened() const { return shellOpened_; }
  void SetShellOpenResult(bool accepted) { shellOpenResult_ = accepted; }
  std::string ClipboardText() const override { return clipboard_; }
  void SetClipboardText(std::string_view text) override { clipboard_ = std::string(text); }

 private:
  struct Step {
    std::string what;  // for failure messages
    int dialog = 0;
    std::function<void(Dialog&)> act;  // empty for an answer
    ExpectedBox expected;
    ui::Answer answer = ui::Answer::Ok;
  };
  ScriptDriver& Add(std::string what, int dialog, std::function<void(Dialog&)> act);
  void Perform(Step& step, Dialog& dialog);

  std::deque<Step> steps_;
  std::vector<std::filesystem::path> shellOpened_;
  bool shellOpenResult_ = true;
  std::string clipboard_;
  std::mutex postedLock_;  // tasks may be posted from a worker thread
  std::condition_variable postedSignal_;
  std::deque<std::function<void()>> posted_;
  std::vector<MessageBoxSpec> boxes_;
  std::vector<Tone> sounds_;
  std::vector<const Dialog*> shown_;
  std::vector<const Dialog*> visible_;
  const Dialog* playing_ = nullptr;  // the modeless window Play runs steps against
  std::vector<FrameWindow*> frames_;
};

}  // namespace ui
