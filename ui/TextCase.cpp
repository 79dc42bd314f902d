/*
 * ASCII case conversion and case-blind comparison, with each character passed through the C
 * library's toupper or tolower.
 */
#include "ui/TextCase.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {
char Upper(char c) {
  // The cast through unsigned char keeps bytes above 127 from reaching toupper as negative values.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
}  // namespace

std::string ToUpper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Upper);
  return out;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  // Orders by the lowered characters, so "abc" sorts before "ABD".
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

}  // namespace ui
