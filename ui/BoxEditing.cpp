/*
 * Edits a text box key by key on the box's own state. EditBox first tries a caret move
 * (MoveTarget), then Ctrl commands, Shift+Insert/Delete, and Backspace, Delete and Enter. Only
 * then does it handle a typed character. Every change of text goes through Replace, which checks
 * the length limit and hands the result to Control::EditByUser, so it can be undone. Text that
 * comes in passes FilterInput first; undo and redo re-check the stored text against the current
 * filters before Control::UndoTo applies it. Word moves and double-click selection share one rule:
 * runs of blanks, of word characters and of punctuation.
 */
#include "ui/BoxEditing.h"

#include <algorithm>
#include <cctype>

#include "ui/Toolkit.h"

namespace ui {
namespace {

enum class CharClass { Blank, Word, Punctuation };

// Word runs and punctuation runs are separate stops for word moves and double-click selection; '_'
// counts as a word character.
CharClass ClassOf(char c) {
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return CharClass::Blank;
  if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_') return CharClass::Word;
  return CharClass::Punctuation;
}

bool IsPrintableAscii(char c) {
  return c >= 0x20 && c <= 0x7E;
}

// A line break of a multi-line box is CR LF and moves and deletes as one character.
int CharWidthBefore(const std::string& text, int at) {
  if (at <= 0) return 0;
  // Example: in "a\r\nb" with at = 3, the two bytes before are CR LF, so the width is 2 and a Left
  // move goes from 3 to 1.
  return at >= 2 && text.compare(static_cast<std::size_t>(at - 2), 2, "\r\n") == 0 ? 2 : 1;
}

int CharWidthAt(const std::string& text, int at) {
  if (at >= static_cast<int>(text.size())) return 0;
  // At the last byte the two-byte compare sees only one character, fails, and gives width 1.
  return text.compare(static_cast<std::size_t>(at), 2, "\r\n") == 0 ? 2 : 1;
}

int LineStart(const std::string& text, int at) {
  // Searches back from the character before `at` for the LF ending the previous line; the caret
  // goes just after it, or to 0 on the first line.
  const auto found = text.rfind('\n', at > 0 ? static_cast<std::size_t>(at - 1) : 0);
  return at == 0 || found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

int LineEnd(const std::string& text, int at) {
  // The line ends in front of its CR LF, so End stops before the break; on the last line it goes
  // to the text's end.
  const auto found = text.find("\r\n", static_cast<std::size_t>(at));
  return found == std::string::npos ? static_cast<int>(text.size()) : static_cast<int>(found);
}

bool Letter(const Key& key, char letter) {
  // Accepts the Ctrl letter whichever case the key code carries: for 'a', both 'a' and 'A'.
  return key.code == letter || key.code == letter - 'a' + 'A';
}

int Length(const std::string& text) {
  return static_cast<int>(text.size());
}

// Replaces [from, to) by `with` (already filtered) as the user's edit; the limit refuses it.
bool Replace(Control& box, int from, int to, std::string_view with, bool typing) {
  const std::string& text = box.text();
  std::string next = text.substr(0, static_cast<std::size_t>(from)) + std::string(with) +
                     text.substr(static_cast<std::size_t>(to));
  // An edit over the limit is refused only if it also makes the text longer. Example: limit 5 and
  // text "abcdef" (6 characters): deleting one gives 5 and is taken; typing into a 5-character
  // text gives 6 and is refused.
  if (box.maxLength() > 0 && Length(next) > box.maxLength() && Length(next) > Length(text))
    return false;
  // The caret lands right after the inserted text, or at `from` for a deletion.
  box.EditByUser(next, from + static_cast<int>(with.size()), typing);
  return true;
}

bool DeleteSelection(Control& box) {
  if (box.selectionLength() == 0) return false;
  return Replace(box, box.selectionStart(), box.selectionStart() + box.selectionLength(), "",
                 false);
}

void Copy(const Control& box, Toolkit& toolkit) {
  // A password box never puts its text on the clipboard.
  if (box.style().password || box.selectionLength() == 0) return;
  toolkit.SetClipboardText(box.text().substr(static_cast<std::size_t>(box.selectionStart()),
                                             static_cast<std::size_t>(box.selectionLength())));
}

void Undo(Control& box, bool redo, Toolkit& toolkit) {
  const Control::EditState* state = redo ? box.redoState() : box.undoState();
  if (!state) return;
  // The stored text is filtered as a paste with no partial refusal allowed; undo goes ahead only
  // if the filters leave it unchanged and it fits the current limit.
  const std::optional<std::string> passed = FilterInput(box, state->text, false, nullptr);
  const bool withinLimit = box.maxLength() == 0 || Length(state->text) <= box.maxLength();
  if (!passed || *passed != state->text || !withinLimit) {
    toolkit.Beep();  // the filters have changed since: the old text may not come back
    return;
  }
  // On refusal above, the history is left untouched, so the same step is refused again next time.
  box.UndoTo(redo);
}

// The caret's new place for a move key; -1 when the key is no move.
int MoveTarget(const Control& box, const Key& key) {
  const std::string& text = box.text();
  const int caret = box.caret();
  const bool multiLine = box.kind() == ControlKind::MultiLineEdit;
  // Without Shift, Left and Right on a selection only collapse it to its start or end.
  const bool collapse = !key.shift && box.selectionLength() > 0;
  switch (key.code) {
    case Key::kLeft:
      if (key.ctrl) return WordLeft(text, caret);
      return collapse ? box.selectionStart() : caret - CharWidthBefore(text, caret);
    case Key::kRight:
      if (key.ctrl) return WordRight(text, caret);
      return collapse ? box.selectionStart() + box.selectionLength()
                      : caret + CharWidthAt(text, caret);
    case Key::kHome:
      // In a multi-line box Home and End go to the current line's ends; with Ctrl, or in a
      // one-line box, to the text's ends.
      return multiLine && !key.ctrl ? LineStart(text, caret) : 0;
    case Key::kEnd:
      return multiLine && !key.ctrl ? LineEnd(text, caret) : Length(text);
    default:
      return -1;
  }
}

}  // namespace

// Skips the rest of the word or punctuation run at `at`, then the blanks after it. Example: in
// "ab, cd" from 0 it stops at 2 (the comma); from 2 it passes the comma and the blank and stops at
// 4.
int WordRight(const std::string& text, int at) {
  const int n = Length(text);
  at = std::clamp(at, 0, n);
  if (at < n && ClassOf(text[at]) != CharClass::Blank) {
    const CharClass c = ClassOf(text[at]);
    while (at < n && ClassOf(text[at]) == c) ++at;
  }
  while (at < n && ClassOf(text[at]) == CharClass::Blank) ++at;
  return at;
}

// Skips blanks to the left, then the run before them. Example: in "ab cd" from 5 it gives 3; from
// 3 it skips the blank and "ab" and gives 0.
int WordLeft(const std::string& text, int at) {
  at = std::clamp(at, 0, Length(text));
  while (at > 0 && ClassOf(text[at - 1]) == CharClass::Blank) --at;
  if (at == 0) return 0;
  const CharClass c = ClassOf(text[at - 1]);
  while (at > 0 && ClassOf(text[at - 1]) == c) --at;
  return at;
}

std::optional<std::string> FilterInput(const Control& box, std::string_view text, bool typed,
                                       bool* refusedSome) {
  const bool multiLine = box.kind() == ControlKind::MultiLineEdit;
  // A one-line box keeps only the text before the first CR or LF, so a pasted multi-line text
  // gives its first line.
  if (!multiLine) text = text.substr(0, text.find_first_of("\r\n"));
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (multiLine && (c == '\r' || c == '\n')) {
      // CR LF, a lone LF and a lone CR each become one CR LF.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
      continue;
    }
    if (!IsPrintableAscii(c)) {
      // Without refusedSome, a single unprintable character refuses the whole text.
      if (!refusedSome) return std::nullopt;
      *refusedSome = true;
      continue;
    }
    // The digits-only rule applies only to typed text, and a non-digit refuses the whole text even
    // when refusedSome is given.
    if (typed && box.style().digitsOnly && std::isdigit(static_cast<unsigned char>(c)) == 0)
      return std::nullopt;
    if (box.style().upperCase) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    out.push_back(c);
  }
  return out;
}

void EditBox(Control& box, const Key& key, Toolkit& toolkit) {
  const std::string text = box.text();
  const bool editable = !box.readOnly();
  // Moves come first, so they also work in a read-only box; with Shift the selection runs from the
  // unchanged anchor to the new caret.
  if (const int to = MoveTarget(box, key); to >= 0) {
    if (key.shift) {
      box.SelectFromTo(box.anchor(), to);
    } else {
      box.SetTextSelection(to, 0);
    }
    return;
  }
  // Every Ctrl combination without Alt ends here, matched or not, so Ctrl with a letter never
  // types it.
  if (key.ctrl && !key.alt) {
    if (Letter(key, 'a')) {
      box.SelectAllText();
    } else if (Letter(key, 'c') || key.code == Key::kInsert) {
      Copy(box, toolkit);
    } else if (Letter(key, 'x')) {
      // Cut needs an editable, non-password box with a selection; otherwise nothing happens and
      // nothing is copied.
      if (editable && !box.style().password && box.selectionLength() > 0) {
        Copy(box, toolkit);
        DeleteSelection(box);
      }
    } else if (Letter(key, 'v')) {
      if (editable) PasteIntoBox(box, toolkit.clipboardText(), toolkit);
    } else if (Letter(key, 'z') && editable) {
      Undo(box, key.shift, toolkit);
    } else if (Letter(key, 'y') && editable) {
      Undo(box, true, toolkit);
    } else if (key.code == Key::kBackspace && editable) {
      // Ctrl+Backspace deletes the selection if there is one, otherwise back to the start of this
      // or the previous word.
      if (!DeleteSelection(box)) Replace(box, WordLeft(text, box.caret()), box.caret(), "", false);
    } else if (key.code == Key::kDelete && editable) {
      if (!DeleteSelection(box)) Replace(box, box.caret(), WordRight(text, box.caret()), "", false);
    }
    return;
  }
  // Alt combinations never edit the box.
  if (key.alt) return;
  if (key.shift && key.code == Key::kInsert) {
    if (editable) PasteIntoBox(box, toolkit.clipboardText(), toolkit);
    return;
  }
  if (key.shift && key.code == Key::kDelete) {
    if (editable && !box.style().password && box.selectionLength() > 0) {
      Copy(box, toolkit);
      DeleteSelection(box);
    }
    return;
  }
  // A read-only box ignores every key below this point.
  if (!editable) return;
  const int caret = box.caret();
  switch (key.code) {
    case Key::kBackspace:
      if (!DeleteSelection(box) && caret > 0)
        Replace(box, caret - CharWidthBefore(text, caret), caret, "", false);
      return;
    case Key::kDelete:
      if (!DeleteSelection(box) && caret < Length(text))
        Replace(box, caret, caret + CharWidthAt(text, caret), "", false);
      return;
    case Key::kEnter:
      Replace(box, box.selectionStart(), box.selectionStart() + box.selectionLength(), "\r\n",
              false);
      return;
    default:
      break;
  }
  if (!key.printable()) return;
  const char typed = key.character();
  const std::optional<std::string> taken =
      FilterInput(box, std::string_view(&typed, 1), true, nullptr);
  if (!taken) {
    // A printable ASCII character refused only by the digits-only rule is dropped without the
    // tone.
    if (!IsPrintableAscii(typed)) toolkit.Beep();  // the refusal tone
    return;
  }
  // Passing typing = true lets consecutive typed characters join one undo step.
  Replace(box, box.selectionStart(), box.selectionStart() + box.selectionLength(), *taken, true);
}

void PasteIntoBox(Control& box, std::string_view pasted, Toolkit& toolkit) {
  bool refusedSome = false;
  std::optional<std::string> with = FilterInput(box, pasted, false, &refusedSome);
  if (refusedSome) toolkit.Beep();  // the refusal tone; the rest goes in
  if (!with) return;
  const int start = box.selectionStart();
  if (box.maxLength() > 0) {
    // Room is the limit minus the text that stays once the selection is gone. Example: limit 10,
    // text 8 characters, selection 3: room is 5, so a 7-character paste is cut to 5; a negative
    // room cuts to nothing.
    const int room = box.maxLength() - Length(box.text()) + box.selectionLength();
    with->resize(std::min(with->size(), static_cast<std::size_t>(std::max(0, room))));
  }
  Replace(box, start, start + box.selectionLength(), *with, false);
}

void SelectWordAt(Control& box, int offset) {
  const std::string& text = box.text();
  if (text.empty()) return;
  // Clamping to the last character means a click past the end selects the final run.
  offset = std::clamp(offset, 0, Length(text) - 1);
  const CharClass c = ClassOf(text[offset]);
  int from = offset;
  int to = offset;
  while (from > 0 && ClassOf(text[from - 1]) == c) --from;
  while (to < Length(text) && ClassOf(text[to]) == c) ++to;
  box.SetTextSelection(from, to - from);
}

}  // namespace ui
