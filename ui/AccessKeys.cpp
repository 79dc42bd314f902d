/*
 * Turns a key into an access-key action for a dialog. HandleAccessKey first rules out keys that
 * must stay typing. MarkedWith then lists each visible, enabled control whose caption marks the
 * case-folded letter. It pairs a button with itself, and a label or group box with the next
 * control that can take the focus. A single match clicks or focuses; several only cycle the focus.
 */
#include "ui/AccessKeys.h"

#include <cctype>
#include <vector>

#include "ui/Dialog.h"

namespace ui {
namespace {

// Compares letters without regard to case: 'a' and 'A' both fold to 'A'; the unsigned cast keeps
// bytes above 0x7F defined for toupper.
char Folded(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool IsButton(const Control& c) {
  return c.kind() == ControlKind::PushButton || c.kind() == ControlKind::CheckBox ||
         c.kind() == ControlKind::RadioButton;
}

// A control marked with the letter, and where its key sends the focus.
struct Marked {
  Control* marking;
  Control* target;
};

std::vector<Marked> MarkedWith(const Dialog& dialog, char wanted) {
  std::vector<Marked> found;
  const auto& controls = dialog.controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    Control& c = *controls[i];
    const char marked = AccessKeyOf(c.text());
    if (marked == 0 || Folded(marked) != wanted || !c.visible() || !c.isEffectivelyEnabled())
      continue;
    if (IsButton(c)) {
      found.push_back({&c, &c});
    } else if (c.kind() == ControlKind::Label || c.kind() == ControlKind::GroupBox) {
      // Searches forward in dialog order only; a label or group box with no focusable control
      // after it adds nothing.
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        if (!controls[j]->canTakeFocus()) continue;
        found.push_back({&c, controls[j].get()});
        break;
      }
    }
  }
  return found;
}

bool HasBoxes(const Dialog& dialog) {
  for (const auto& c : dialog.controls())
    if (c->isBox() && c->visible()) return true;
  return false;
}

bool TakesLetters(const Control* focused) {
  return focused &&
         (focused->kind() == ControlKind::ComboBox || focused->kind() == ControlKind::ListBox);
}

void MoveFocusTo(Dialog& dialog, Control& target) {
  dialog.SetFocus(target);
  if (dialog.focus() == &target && target.isBox()) target.SelectAllText();
}

}  // namespace

std::string CaptionAsName(std::string_view caption) {
  return TrimSpaces(WithoutAccessKey(caption));
}

bool HandleAccessKey(Dialog& dialog, Key& key) {
  if (!key.printable() || key.ctrl) return false;
  if (!key.alt && (key.code == ' ' || HasBoxes(dialog) || TakesLetters(dialog.focus())))
    return false;
  const std::vector<Marked> found = MarkedWith(dialog, Folded(key.character()));
  // Without Alt an unmatched letter stays a typed character; with Alt it is swallowed even when
  // nothing matches.
  if (found.empty() && !key.alt) return false;
  key.code = Key::kNone;  // an access key is a command, never a typed character
  if (found.empty()) return true;
  if (found.size() == 1) {
    Marked only = found.front();
    if (IsButton(*only.marking)) {
      dialog.Click(only.marking->id());
    } else {
      MoveFocusTo(dialog, *only.target);
    }
    return true;
  }
  // Shared: the focus goes to the next of them after the one that holds it, and nothing else.
  std::size_t next = 0;
  // Example: with three matches and the focus on the second one's target, next becomes 2; with the
  // focus on none of them, next stays 0 and the first gets it.
  for (std::size_t i = 0; i < found.size(); ++i)
    if (found[i].target == dialog.focus()) next = (i + 1) % found.size();
  MoveFocusTo(dialog, *found[next].target);
  return true;
}

}  // namespace ui
