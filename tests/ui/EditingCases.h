/*
 * Holds one shared table of text-box editing cases. Each Case gives a starting text with anchor
 * and caret offsets, the keys pressed, then the expected text, anchor, caret and count of Change
 * events. Ctrl, Shift and Plain build the Key values the table needs. Cases() returns a new vector
 * on every call, so a test may change its copy freely.
 */
#pragma once
// The editing keys of a text box, as a table: text, anchor and caret before; the keys; text,
// anchor, caret and the number of Change events after. The model's test and the real-widget
// test run the same table.

#include <string>
#include <vector>

#include "ui/Types.h"

namespace editing {

using ui::Key;

// The character goes through unsigned char so a byte above 127 gives a positive code rather than a
// negative int; the third Key field is the control flag.
inline Key Ctrl(char c, bool shift = false) {
  return Key{static_cast<unsigned char>(c), shift, true};
}
// Sets only the code and the shift flag; the other fields keep Key's defaults.
inline Key Shift(int code) {
  return Key{code, true};
}
inline Key Plain(int code) {
  return Key{code};
}

// anchor and caret are character offsets into text: equal values mean no selection, and the caret
// may lie on either side of the anchor (2 and 8 select "LLO WO").
struct Case {
  const char* name;
  std::string text;
  int anchor;
  int caret;
  std::vector<Key> keys;
  std::string textAfter;
  int anchorAfter;
  int caretAfter;
  int changes;
};

// Trace of "Shift+Left twice selects two": the caret goes 11 to 10 to 9 while the anchor stays at
// 11, and 'X' replaces "LD", leaving "HELLO WORX" with both offsets at 10. In the Ctrl+X case,
// cutting 0..6 leaves "WORLD", End puts the caret at 5, and pasting "HELLO " gives offset 11 and
// two Changes. In the Ctrl+Z case, two typed characters and one undo that restores the text give
// three Changes.
inline std::vector<Case> Cases() {
  const std::string hw = "HELLO WORLD";
  return {
      {"Ctrl+A then typing replaces all", hw, 11, 11, {Ctrl('a'), Key::Char('X')}, "X", 1, 1, 1},
      {"Shift+Home selects to the start",
       hw,
       11,
       11,
       {Shift(Key::kHome), Key::Char('X')},
       "X",
       1,
       1,
       1},
      {"Shift+Left twice selects two",
       hw,
       11,
       11,
       {Shift(Key::kLeft), Shift(Key::kLeft), Key::Char('X')},
       "HELLO WORX",
       10,
       10,
       1},
      {"Shift+Right shrinks from the anchor",
       hw,
       5,
       5,
       {Shift(Key::kLeft), Shift(Key::kLeft), Shift(Key::kRight)},
       hw,
       5,
       4,
       0},
      {"Shift+End from the middle", hw, 6, 6, {Shift(Key::kEnd)}, hw, 6, 11, 0},
      {"Left ends a selection at its start", hw, 2, 8, {Plain(Key::kLeft)}, hw, 2, 2, 0},
      {"Ctrl+Left moves by word", hw, 11, 11, {Key{Key::kLeft, false, true}}, hw, 6, 6, 0},
      {"Ctrl+Right moves by word", hw, 0, 0, {Key{Key::kRight, false, true}}, hw, 6, 6, 0},
      {"Ctrl+Shift+Left selects a word", hw, 11, 11, {Key{Key::kLeft, true, true}}, hw, 11, 6, 0},
      {"Ctrl+Backspace deletes a word",
       hw,
       11,
       11,
       {Key{Key::kBackspace, false, true}},
       "HELLO ",
       6,
       6,
       1},
      {"Ctrl+Delete deletes a word", hw, 0, 0, {Key{Key::kDelete, false, true}}, "WORLD", 0, 0, 1},
      {"Ctrl+Z undoes the typing",
       hw,
       11,
       11,
       {Key::Char('A'), Key::Char('B'), Ctrl('z')},
       hw,
       11,
       11,
       3},
      {"Ctrl+Y redoes", hw, 11, 11, {Key::Char('A'), Ctrl('z'), Ctrl('y')}, hw + "A", 12, 12, 3},
      {"Ctrl+Shift+Z redoes",
       hw,
       11,
       11,
       {Key::Char('A'), Ctrl('z'), Ctrl('z', true)},
       hw + "A",
       12,
       12,
       3},
      {"Ctrl+X cuts and Ctrl+V pastes",
       hw,
       0,
       6,
       {Ctrl('x'), Plain(Key::kEnd), Ctrl('v')},
       "WORLDHELLO ",
       11,
       11,
       2},
      {"Ctrl+C copies and Shift+Insert pastes",
       hw,
       0,
       5,
       {Ctrl('c'), Plain(Key::kEnd), Shift(Key::kInsert)},
       "HELLO WORLDHELLO",
       16,
       16,
       1},
      {"Shift+Delete cuts, Ctrl+Insert copies",
       hw,
       6,
       11,
       {Key{Key::kInsert, false, true}, Shift(Key::kDelete), Ctrl('v'), Ctrl('v')},
       "HELLO WORLDWORLD",
       16,
       16,
       3},
      {"Backspace and Delete",
       hw,
       5,
       5,
       {Plain(Key::kBackspace), Plain(Key::kDelete)},
       "HELLWORLD",
       4,
       4,
       2},
      {"A byte outside printable ASCII is refused",
       hw,
       11,
       11,
       {Key{0xDD}, Key{0xE9}},
       hw,
       11,
       11,
       0},
  };
}

}  // namespace editing
