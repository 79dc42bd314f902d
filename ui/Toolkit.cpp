/*
 * Per-process runtime that forwards message boxes, tones, the cursor and the clipboard to a
 * Backend. It keeps a list of activated dialogs, the last of which is active, and owns self-owning
 * modeless dialogs until Release.
 */
#include "ui/Toolkit.h"

#include <algorithm>

#include "ui/Dialog.h"

namespace ui {

Toolkit::Toolkit(Backend& backend) : backend_(backend) {}

Toolkit::~Toolkit() = default;

Answer Toolkit::MessageBox(std::string_view text, std::string_view caption, Buttons buttons,
                           Icon icon, int defaultButton) {
  Dialog* owner = activeDialog();
  if (owner) owner->MessageBoxOpening();
  MessageBoxSpec box{std::string(text), std::string(caption), buttons, icon, defaultButton};
  Answer answer = Answer::Cancel;
  // The owning dialog gets MessageBoxClosed on both paths, so an exception from the backend still
  // pairs it with MessageBoxOpening before the exception passes on.
  try {
    answer = backend_.ShowMessageBox(box);
  } catch (...) {
    if (owner) owner->MessageBoxClosed();
    throw;
  }
  if (owner) owner->MessageBoxClosed();
  return answer;
}

Toolkit::WaitCursor::WaitCursor(Toolkit& toolkit) : toolkit_(toolkit) {
  // Of nested WaitCursor objects, only the first turns the cursor on and only the last one
  // destroyed turns it off.
  if (toolkit_.waitCursors_++ == 0) toolkit_.backend_.SetWaitCursor(true);
}

Toolkit::WaitCursor::~WaitCursor() {
  if (--toolkit_.waitCursors_ == 0) toolkit_.backend_.SetWaitCursor(false);
}

void Toolkit::EndProcess(int exitCode) {
  ending_ = true;
  exitCode_ = exitCode;
  throw ProcessEnd{exitCode};
}

Dialog* Toolkit::activeDialog() const {
  return active_.empty() ? nullptr : active_.back();
}

void Toolkit::Activate(Dialog& dialog) {
  // Tested before Forget and push_back, so activating the dialog that is already active does not
  // call Activated again.
  const bool becomesActive = activeDialog() != &dialog;
  Forget(dialog);
  active_.push_back(&dialog);
  if (becomesActive) dialog.Activated();
}

bool Toolkit::keeps(const Dialog& dialog) const {
  return std::any_of(kept_.begin(), kept_.end(), [&](const auto& d) { return d.get() == &dialog; });
}

void Toolkit::Release(const Dialog& dialog) {
  const auto it =
      std::find_if(kept_.begin(), kept_.end(), [&](const auto& d) { return d.get() == &dialog; });
  if (it == kept_.end()) return;
  // Moved out first, so the dialog is destroyed on return, after it has left kept_.
  const std::unique_ptr<Dialog> gone = std::move(*it);  // deleted after leaving the list
  kept_.erase(it);
}

void Toolkit::Forget(Dialog& dialog) {
  active_.erase(std::remove(active_.begin(), active_.end(), &dialog), active_.end());
}

}  // namespace ui
