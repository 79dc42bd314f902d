/*
 * Small ASCII text helpers: trimming by a set of blank characters, digit tests, a case-blind
 * prefix test, reading and stripping a caption's "&" access-key mark, and a filter that hooks a
 * box's key and change events so refused characters are neither typed nor kept in its text.
 */
#include "ui/Text.h"

#include <algorithm>

#include "ui/Dialog.h"

namespace ui {
namespace {

std::string Trim(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // For "  ab " the first non-blank is at 2 and the last at 3, so the length is 2 and "ab" is
  // returned. An empty or all-blank text returns empty.
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

}  // namespace

std::string TrimWhitespace(std::string_view text) {
  return Trim(text, " \t\n\r\v\f");
}

std::string TrimSpaces(std::string_view text) {
  return Trim(text, " ");
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsDigit);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

char AccessKeyOf(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // A "&" in the last place is never read as a mark, because the loop stops one character short.
    if (caption[i + 1] != '&') return caption[i + 1];
    ++i;  // "&&" shows one "&"
  }
  return 0;
}

std::string WithoutAccessKey(std::string_view caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // The "&" is skipped and the next character kept, so "&&" shows as one "&". A final "&" stays
    // as it is.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown.push_back(caption[i]);
  }
  return shown;
}

void RefuseCharacters(Dialog& dialog, int boxId, std::string_view refused,
                      std::function<void()> onRefused) {
  const std::string chars(refused);
  dialog.OnKey(boxId, [chars, onRefused](Key& key) {
    if (key.ctrl || key.alt || !key.printable()) return;
    if (chars.find(key.character()) == std::string::npos) return;
    key.code = Key::kNone;
    if (onRefused) onRefused();
  });
  Control& box = dialog.control(boxId);
  dialog.On(boxId, Event::Change, [&box, chars, onRefused] {
    if (box.text().find_first_of(chars) == std::string::npos) return;
    std::string text = box.text();
    std::erase_if(text, [&chars](char c) { return chars.find(c) != std::string::npos; });
    box.SetText(text);  // fires this handler once more, which finds nothing to do
    if (onRefused) onRefused();
  });
}

}  // namespace ui
