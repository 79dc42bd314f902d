#pragma once
// The small text helpers that both programs use: trims named by the blanks they cut, digit
// tests, case-blind comparison (ui/TextCase.h), the access key of a caption, and a filter that
// keeps characters out of a box. Texts are plain ASCII as the programs store them.

#include <functional>
#include <string>
#include <string_view>

#include "ui/TextCase.h"

namespace ui {

class Dialog;

// Cuts leading and trailing blanks of the C locale: space, tab, line feed, carriage return,
// vertical tab and form feed.
std::string TrimWhitespace(std::string_view text);
// Cuts leading and trailing spaces only.
std::string TrimSpaces(std::string_view text);

// '0' to '9'.
bool IsDigit(char c);
// Every character is a digit; true for an empty text.
bool IsDigits(std::string_view text);

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

// The letter that "&" marks in a caption ("&&" is a plain "&"); 0 when none is marked.
char AccessKeyOf(std::string_view caption);
// The caption as shown: the marking "&"s taken out, "&&" shown as one "&".
std::string WithoutAccessKey(std::string_view caption);

// Keeps the `refused` characters out of a box: a typed one is dropped, and any that reach the
// box otherwise (pasted, set by the program) are taken out; either way `onRefused` runs (for a
// beep). Takes the box's key handler: a box that filters keys itself sets its own afterwards.
void RefuseCharacters(Dialog& dialog, int boxId, std::string_view refused,
                      std::function<void()> onRefused = {});

}  // namespace ui
