/*
 * Implements the test backend. Builder methods queue Steps, each holding a description, an
 * optional target resource id, and either an action or an expected message box with its answer.
 * RunModal and Play pull steps from the front of steps_ and hand them to Perform, which checks the
 * step's kind and target, runs it, then drains posted tasks and gives each shown frame its idle
 * time. ShowMessageBox consumes the next step as the box's answer. The window and frame lists only
 * record what the program shows, hides and closes, and Post feeds a mutex-guarded queue that
 * RunPosted drains.
 */
#include "ui/ScriptDriver.h"

#include <algorithm>
#include <chrono>

#include "ui/FrameWindow.h"

namespace ui {
namespace {

std::string Describe(const Dialog& d) {
  return "'" + d.caption() + "' (" + std::to_string(d.resourceId()) + ")";
}

std::string Describe(const MessageBoxSpec& box) {
  return "\"" + box.text + "\" (caption \"" + box.caption + "\", " + ToString(box.icon) + ", " +
         ToString(box.buttons) + ")";
}

// Shared by every driver. While it is null, leftover steps go unreported.
void (*leftoverStepsHandler)(const std::string&) = nullptr;

// Clicks into the box as the user does; typing goes on only if the box got the focus.
Control& ClickInto(Dialog& d, Control& box) {
  // The click goes through the dialog, so the dialog's own focus handling decides whether the box
  // ends up focused.
  d.Click(box.id());
  if (d.focus() != &box) {
    const Control* holder = d.focus();
    // A control is named by its name when it has one, otherwise by its id.
    const std::string kept =
        holder ? (holder->name().empty() ? std::to_string(holder->id()) : holder->name())
               : std::string("no control");
    const std::string wanted = box.name().empty() ? std::to_string(box.id()) : box.name();
    throw ScriptError("cannot type into " + wanted + " in window " + Describe(d) +
                      ": the focus stayed on " + kept);
  }
  return box;
}

}  // namespace

ScriptDriver::~ScriptDriver() {
  // Reports leftover steps through the handler instead of throwing from a destructor. Nothing
  // happens when no handler is set.
  if (steps_.empty() || !leftoverStepsHandler) return;
  leftoverStepsHandler(std::to_string(steps_.size()) + " scripted step(s) left unused, first \"" +
                       steps_.front().what + "\"");
}

void ScriptDriver::SetLeftoverStepsHandler(void (*handler)(const std::string&)) {
  leftoverStepsHandler = handler;
}

ScriptDriver& ScriptDriver::Add(std::string what, int dialog, std::function<void(Dialog&)> act) {
  steps_.push_back(Step{std::move(what), dialog, std::move(act), {}, ui::Answer::Ok});
  return *this;
}

ScriptDriver& ScriptDriver::Type(int id, std::string text, int dialog) {
  // The lambda copies id and text, because the step runs long after this call returns.
  return Add("type \"" + text + "\" into " + std::to_string(id), dialog, [id, text](Dialog& d) {
    Control& box = ClickInto(d, d.control(id));
    // Puts the caret at the end, so the typed text is appended to whatever the box already holds.
    box.SetTextSelection(static_cast<int>(box.text().size()), 0);
    d.TypeText(text);
  });
}

ScriptDriver& ScriptDriver::Type(std::string_view name, std::string_view text) {
  return Add("type \"" + std::string(text) + "\" into " + std::string(name), 0,
             [name = std::string(name), text = std::string(text)](Dialog& d) {
               Control& box = ClickInto(d, d.control(name));
               box.SetTextSelection(static_cast<int>(box.text().size()), 0);
               d.TypeText(text);
             });
}

ScriptDriver& ScriptDriver::Replace(int id, std::string text, int dialog) {
  return Add("replace the text of " + std::to_string(id) + " by \"" + text + "\"", dialog,
             [id, text](Dialog& d) {
               Control& box = ClickInto(d, d.control(id));
               box.SelectAllText();
               // Typing an empty string changes nothing, so a Backspace is needed to clear the
               // selected text.
               if (text.empty()) d.PressKey(Key{Key::kBackspace});
               d.TypeText(text);
             });
}

ScriptDriver& ScriptDriver::Keys(std::string text, int dialog) {
  return Add("type \"" + text + "\"", dialog, [text](Dialog& d) { d.TypeText(text); });
}

ScriptDriver& ScriptDriver::Press(Key key, int dialog) {
  return Add("press key " + std::to_string(key.code), dialog,
             [key](Dialog& d) { d.PressKey(key); });
}

ScriptDriver& ScriptDriver::Tab(int dialog) {
  return Press(Key{Key::kTab}, dialog);
}

ScriptDriver& ScriptDriver::BackTab(int dialog) {
  return Press(Key{Key::kTab, true}, dialog);
}

ScriptDriver& ScriptDriver::Click(int id, int dialog) {
  return Add("click " + std::to_string(id), dialog, [id](Dialog& d) { d.Click(id); });
}

ScriptDriver& ScriptDriver::Click(std::string_view name) {
  return Add("click " + std::string(name), 0,
             [name = std::string(name)](Dialog& d) { d.Click(d.control(name).id()); });
}

ScriptDriver& ScriptDriver::Focus(int id, int dialog) {
  return Add("focus " + std::to_string(id), dialog, [id](Dialog& d) { d.SetFocus(id); });
}

ScriptDriver& ScriptDriver::Choose(int id, int item, int dialog) {
  return Add("choose item " + std::to_string(item) + " of " + std::to_string(id), dialog,
             [id, item](Dialog& d) { d.Choose(id, item); });
}

ScriptDriver& ScriptDriver::Choose(std::string_view nameView, std::string_view itemView) {
  const std::string name(nameView);
  const std::string item(itemView);
  return Add("choose \"" + item + "\" in " + name, 0, [name, item](Dialog& d) {
    Control& c = d.control(name);
    const int index = c.FindItemExact(item);
    // Only an exact item match counts; a missing item fails the step instead of choosing nothing.
    if (index < 0) throw ScriptError(name + " has no item \"" + item + "\"");
    d.Choose(c.id(), index);
  });
}

ScriptDriver& ScriptDriver::Paste(int id, std::string text, int dialog) {
  return Add("paste \"" + text + "\" into " + std::to_string(id), dialog,
             [id, text](Dialog& d) { d.PasteText(id, text); });
}

ScriptDriver& ScriptDriver::Scroll(std::string_view name, int position) {
  return Add("scroll " + std::string(name) + " to " + std::to_string(position), 0,
             [name = std::string(name), position](Dialog& d) {
               d.Scroll(d.control(name).id(), position);
             });
}

ScriptDriver& ScriptDriver::UntilProcessEnds(int dialog) {
  // The loop never returns normally. The step ends only when a posted task throws, or when no task
  // arrives within 60 seconds.
  return Add("run until the process ends", dialog, [this](Dialog& d) {
    for (;;) {
      RunPosted();  // a task that ends the process throws out of here
      std::unique_lock lock(postedLock_);
      // The predicate form guards against spurious wakeups, so false means a timeout with the
      // queue still empty.
      if (!postedSignal_.wait_for(lock, std::chrono::seconds(60),
                                  [this] { return !posted_.empty(); }))
        throw ScriptError("window " + Describe(d) + " waited for the end of the process in vain");
    }
  });
}

ScriptDriver& ScriptDriver::ScrollDialog(ScrollAction action, int thumbPosition, int dialog) {
  return Add("scroll the window (action " + std::to_string(static_cast<int>(action)) + ", " +
                 std::to_string(thumbPosition) + ")",
             dialog, [action, thumbPosition](Dialog& d) { d.ScrollBy(action, thumbPosition); });
}

ScriptDriver& ScriptDriver::CloseBox(int dialog) {
  return Add("close the window", dialog, [](Dialog& d) { d.CloseBox(); });
}

ScriptDriver& ScriptDriver::Do(std::function<void(Dialog&)> step, int dialog) {
  return Add("a step of the test", dialog, std::move(step));
}

ScriptDriver& ScriptDriver::Answer(ExpectedBox expected, ui::Answer answer) {
  // An answer step has an empty action, which is how Perform and ShowMessageBox tell the two kinds
  // of step apart.
  steps_.push_back(Step{"answer \"" + expected.text + "\"", 0, {}, std::move(expected), answer});
  return *this;
}

ScriptDriver& ScriptDriver::Answer(std::string text, std::string caption, ui::Answer answer) {
  return Answer(ExpectedBox{std::move(text), std::move(caption), {}, {}, {}}, answer);
}

void ScriptDriver::Perform(Step& step, Dialog& dialog) {
  if (!step.act) {
    throw ScriptError("the script expected a message box (" + step.what + "), but window " +
                      Describe(dialog) + " waits for the user");
  }
  // A target of 0 matches whichever window runs.
  if (step.dialog != 0 && step.dialog != dialog.resourceId()) {
    throw ScriptError("the step \"" + step.what + "\" is meant for window " +
                      std::to_string(step.dialog) + ", but window " + Describe(dialog) + " runs");
  }
  step.act(dialog);
  // Posted tasks and the frames' idle time run after every action, so the program's state and
  // command update are current before the next step.
  RunPosted();
}

void ScriptDriver::Play(Dialog& dialog) {
  playing_ = &dialog;
  // DestroyWindow resets playing_, so a step that destroys this dialog stops the loop.
  while (!steps_.empty() && playing_ == &dialog) {
    // Each step is popped before it runs, so a step that opens a modal window lets RunModal take
    // the steps that follow.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    Perform(step, dialog);
  }
}

void ScriptDriver::RunPosted() {
  for (;;) {
    std::function<void()> task;
    {
      // The lock is held only to pop a task, never while it runs, so a task may Post more work and
      // this same loop will run it.
      std::lock_guard lock(postedLock_);
      if (posted_.empty()) break;
      task = std::move(posted_.front());
      posted_.pop_front();
    }
    task();
  }
  // Iterates over a copy, because OnIdle may close a frame, and closing erases it from frames_.
  for (FrameWindow* frame : std::vector<FrameWindow*>(frames_)) frame->OnIdle();
}

std::vector<std::string> ScriptDriver::boxTexts() const {
  std::vector<std::string> texts;
  for (const auto& b : boxes_) texts.push_back(b.text);
  return texts;
}

void ScriptDriver::RunModal(Dialog& dialog) {
  shown_.push_back(&dialog);
  visible_.push_back(&dialog);
  // Steps run against this dialog until one ends it. A modal window opened by a step runs its own
  // loop on the same queue, then control returns here.
  while (!dialog.hasEnded()) {
    if (steps_.empty())
      throw ScriptError("modal window " + Describe(dialog) + " waits on an empty script");
    Step step = std::move(steps_.front());
    steps_.pop_front();
    Perform(step, dialog);
  }
}

void ScriptDriver::EndModal(Dialog& dialog) {
  // Ending a modal run only takes the dialog off visibleWindows; it stays in shownWindows.
  HideWindow(dialog);
}

void ScriptDriver::ShowWindow(Dialog& dialog) {
  // Duplicates are skipped, so a window shown twice is recorded once.
  if (std::find(shown_.begin(), shown_.end(), &dialog) == shown_.end()) shown_.push_back(&dialog);
  if (std::find(visible_.begin(), visible_.end(), &dialog) == visible_.end())
    visible_.push_back(&dialog);
}

void ScriptDriver::HideWindow(Dialog& dialog) {
  visible_.erase(std::remove(visible_.begin(), visible_.end(), &dialog), visible_.end());
}

void ScriptDriver::DestroyWindow(Dialog& dialog) {
  HideWindow(dialog);
  shown_.erase(std::remove(shown_.begin(), shown_.end(), &dialog), shown_.end());
  // Clearing playing_ is what makes Play stop once its dialog is gone.
  if (playing_ == &dialog) playing_ = nullptr;
}

void ScriptDriver::ShowFrame(FrameWindow& frame) {
  if (std::find(frames_.begin(), frames_.end(), &frame) == frames_.end()) frames_.push_back(&frame);
}

void ScriptDriver::CloseFrame(FrameWindow& frame) {
  frames_.erase(std::remove(frames_.begin(), frames_.end(), &frame), frames_.end());
}

void ScriptDriver::FrameChanged(FrameWindow&) {}

ui::Answer ScriptDriver::ShowMessageBox(const MessageBoxSpec& box) {
  // Each box is recorded first, even one that then fails the test.
  boxes_.push_back(box);
  // The front step must be an answer step. An action step there, or an empty script, means the box
  // was not expected.
  if (steps_.empty() || steps_.front().act)
    throw ScriptError("unexpected message box " + Describe(box));
  Step step = std::move(steps_.front());
  steps_.pop_front();
  const ExpectedBox& e = step.expected;
  // The text must always match exactly, while each optional part is compared only when the test
  // set it.
  const bool matches = e.text == box.text && (!e.caption || *e.caption == box.caption) &&
                       (!e.icon || *e.icon == box.icon) &&
                       (!e.buttons || *e.buttons == box.buttons) &&
                       (!e.defaultButton || *e.defaultButton == box.defaultButton);
  if (!matches) {
    throw ScriptError("message box " + Describe(box) + " where the script expected \"" + e.text +
                      "\"" + (e.caption ? " (caption \"" + *e.caption + "\")" : std::string()));
  }
  return step.answer;
}

void ScriptDriver::Sound(const Tone& tone) {
  sounds_.push_back(tone);
}

void ScriptDriver::SetWaitCursor(bool) {}

void ScriptDriver::Post(std::function<void()> task) {
  {
    std::lock_guard lock(postedLock_);
    posted_.push_back(std::move(task));
  }
  // Notifies after the lock is released, so the thread waiting in UntilProcessEnds can take the
  // lock at once.
  postedSignal_.notify_one();
}

bool ScriptDriver::ShellOpen(const std::filesystem::path& file) {
  shellOpened_.push_back(file);
  // Requests are recorded even when the answer is false.
  return shellOpenResult_;
}

}  // namespace ui
