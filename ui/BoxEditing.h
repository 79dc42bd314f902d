#pragma once
// Editing a text box as on the desktop, the same under the scripted driver and in real windows
// (the renderer passes keys and mouse actions here; its widgets never edit by themselves):
// Shift with a move extends the selection from its anchor; Ctrl+Left/Right move by word;
// Ctrl+Backspace/Delete delete a word; Ctrl+A selects all; Ctrl+Z undoes, Ctrl+Y and
// Ctrl+Shift+Z redo; Ctrl+X/C/V and Shift+Delete, Ctrl+Insert, Shift+Insert cut, copy and
// paste; typing over a selection replaces it.
//
// Every way text gets in (typing, paste, undo and redo) passes the box's filters: printable
// ASCII only (0x20 to 0x7E; a multi-line box keeps its CR LF line breaks), because a stored
// file's scrambler turns some other bytes into the end-of-file mark: such a character is
// refused with the refusal tone (a paste keeps the rest); capitals; the length limit; digits
// only when typed (as the system's digits-only boxes, a paste may bring other characters, which
// the forms' own checks refuse with their messages).

#include <optional>
#include <string>
#include <string_view>

#include "ui/Control.h"
#include "ui/Types.h"

namespace ui {

class Toolkit;

// What the box's filters make of text put in by the user (`typed`: from the keyboard): nothing
// when they refuse it. Given `refusedSome`, characters outside printable ASCII are left out and
// reported there instead of refusing the whole. A one-line box takes text up to its first line
// break; a multi-line box turns lone LFs into CR LF. The length limit is the caller's.
std::optional<std::string> FilterInput(const Control& box, std::string_view text, bool typed,
                                       bool* refusedSome);

// One key in the focused text box (Edit or MultiLineEdit).
void EditBox(Control& box, const Key& key, Toolkit& toolkit);
// Pasted text replaces the selection, cut to the length limit.
void PasteIntoBox(Control& box, std::string_view text, Toolkit& toolkit);
// A double-click: selects the word (or run of blanks or of punctuation) at the text offset.
void SelectWordAt(Control& box, int offset);

// Word moves: the start of the next word, and the start of this or the previous one.
int WordRight(const std::string& text, int at);
int WordLeft(const std::string& text, int at);

}  // namespace ui
