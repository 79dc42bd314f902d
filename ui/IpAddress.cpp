/*
 * Edits and reads an address kept as a control's dotted text of kIpAddressFields decimal fields.
 * Each operation parses the box's text into fields with ParseIpAddress, works on the fields and a
 * Caret (a field and an offset), and writes the result back with FormatIpAddress. CaretAt and
 * PositionOf map between text positions and carets. StoreField strips leading zeros and moves the
 * caret back by the digits it dropped. Because an all-blank address formats as empty text, every
 * position in it is 0.
 */
#include "ui/IpAddress.h"

#include <algorithm>
#include <cctype>

#include "ui/Control.h"
#include "ui/Text.h"

namespace ui {
namespace {

constexpr std::size_t kFieldDigits = 3;

bool AllBlank(const IpAddressFields& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
}

// A field's number, counted no further than needed to know it is too large.
int ValueOf(std::string_view digits) {
  int value = 0;
  // Capping the running value at 10 * kIpFieldMaximum keeps a long run of digits from overflowing
  // int. An over-large field still ends above the maximum, so it can be detected.
  for (char c : digits) value = std::min(value * 10 + (c - '0'), 10 * kIpFieldMaximum);
  return value;
}

// Where the caret is: a field and an offset inside it.
struct Caret {
  int field = 0;
  int offset = 0;
};

Caret CaretAt(const IpAddressFields& fields, int position) {
  // When every field is blank the text is empty, so any position maps to field 0, offset 0.
  if (AllBlank(fields)) return {};
  int start = 0;
  for (int i = 0; i < kIpAddressFields; ++i) {
    const int length = static_cast<int>(fields[i].size());
    // Each field takes its digits plus one dot, and a position at a field's end belongs to that
    // field. For fields "10", "0" and blanks, position 2 gives field 0 offset 2 and position 3
    // gives field 1 offset 0. Positions past the text fall to the last field, clamped to its
    // length.
    if (position <= start + length || i == kIpAddressFields - 1)
      return {i, std::clamp(position - start, 0, length)};
    start += length + 1;
  }
  return {};
}

int PositionOf(const IpAddressFields& fields, Caret caret) {
  if (AllBlank(fields)) return 0;
  int position = 0;
  for (int i = 0; i < caret.field; ++i) position += static_cast<int>(fields[i].size()) + 1;
  return position + caret.offset;
}

// Puts `digits` into a field without leading zeros; answers where a caret at `offset` of the
// raw digits lands in the stored ones.
int StoreField(IpAddressFields& fields, int field, const std::string& digits, int offset) {
  // Round-tripping through the value strips leading zeros: "007" becomes "7", dropping 2, so a
  // caret at raw offset 3 lands at 1. "000" becomes "0".
  std::string stored = digits.empty() ? std::string() : std::to_string(ValueOf(digits));
  const int dropped = static_cast<int>(digits.size() - stored.size());
  fields[field] = std::move(stored);
  return std::clamp(offset - dropped, 0, static_cast<int>(fields[field].size()));
}

}  // namespace

IpAddressFields ParseIpAddress(std::string_view text) {
  IpAddressFields fields;
  std::size_t start = 0;
  // Missing parts stay blank. Each part keeps only its leading digits, capped at kIpFieldMaximum,
  // and parts beyond the field count are ignored. For example, "1a.02" gives "1" and "2". The test
  // start <= size ends the loop after the last part.
  for (int i = 0; i < kIpAddressFields && start <= text.size(); ++i) {
    std::size_t dot = text.find('.', start);
    if (dot == std::string_view::npos) dot = text.size();
    const std::string_view part = text.substr(start, dot - start);
    std::size_t digits = 0;
    while (digits < part.size() && IsDigit(part[digits])) ++digits;
    if (digits > 0)
      fields[i] = std::to_string(std::min(ValueOf(part.substr(0, digits)), kIpFieldMaximum));
    start = dot + 1;
  }
  return fields;
}

std::string FormatIpAddress(const IpAddressFields& fields) {
  // Blank fields in a partly filled address still get their dots, so "1" followed by blank fields
  // formats as "1" plus one dot per remaining field.
  if (AllBlank(fields)) return {};
  std::string text = fields[0];
  for (int i = 1; i < kIpAddressFields; ++i) text += "." + fields[i];
  return text;
}

std::string NormalizeIpAddress(std::string_view text) {
  return FormatIpAddress(ParseIpAddress(text));
}

bool IsIpAddressBlank(const Control& box) {
  return AllBlank(ParseIpAddress(box.text()));
}

std::optional<int> IpAddressField(const Control& box, int field) {
  if (field < 0 || field >= kIpAddressFields) return std::nullopt;
  const std::string digits = ParseIpAddress(box.text())[field];
  if (digits.empty()) return std::nullopt;
  return ValueOf(digits);
}

void EditIpAddress(Control& box, const Key& key) {
  // A read-only box ignores every key, including the caret moves.
  if (box.readOnly()) return;
  IpAddressFields fields = ParseIpAddress(box.text());
  const int selStart = box.selectionStart();
  const int selLength = box.selectionLength();
  Caret caret = CaretAt(fields, selStart);

  // Removes the selected digits: those of one field, or every field when it spans several.
  auto removeSelection = [&](IpAddressFields& f, Caret& at) {
    if (selLength == 0) return;
    const Caret end = CaretAt(f, selStart + selLength);
    if (end.field == at.field) {
      std::string digits = f[at.field];
      digits.erase(at.offset, end.offset - at.offset);
      at.offset = StoreField(f, at.field, digits, at.offset);
    } else {
      // A selection that crosses a dot clears the whole address and puts the caret at the start.
      f = {};
      at = {};
    }
  };
  auto show = [&box](const IpAddressFields& f, Caret at, int selectLength = 0) {
    box.SetText(FormatIpAddress(f));
    box.SetTextSelection(PositionOf(f, at), selectLength);
  };
  // Moves to the start of the next field with its digits selected, so that typing replaces them.
  auto nextField = [&show](const IpAddressFields& f, const Caret& at) {
    const Caret next{at.field + 1, 0};
    // next.field is a valid index because both callers first check that at.field is below the last
    // field.
    show(f, next, static_cast<int>(f[next.field].size()));
  };

  switch (key.code) {
    case Key::kBackspace:
      if (selLength > 0) {
        removeSelection(fields, caret);
      } else if (caret.offset > 0) {
        std::string digits = fields[caret.field];
        digits.erase(caret.offset - 1, 1);
        caret.offset = StoreField(fields, caret.field, digits, caret.offset - 1);
      } else if (caret.field > 0) {
        --caret.field;
        std::string digits = fields[caret.field];
        if (!digits.empty()) digits.pop_back();
        caret.offset = StoreField(fields, caret.field, digits, static_cast<int>(digits.size()));
      }
      show(fields, caret);
      return;
    case Key::kDelete:
      if (selLength > 0) {
        removeSelection(fields, caret);
      } else if (caret.offset < static_cast<int>(fields[caret.field].size())) {
        std::string digits = fields[caret.field];
        digits.erase(caret.offset, 1);
        caret.offset = StoreField(fields, caret.field, digits, caret.offset);
      }
      show(fields, caret);
      return;
    case Key::kLeft:
      // With a selection, Left and Right collapse it to its near or far edge. Otherwise they move
      // one text position.
      box.SetTextSelection(selLength > 0 ? selStart : std::max(0, selStart - 1), 0);
      return;
    case Key::kRight:
      box.SetTextSelection(selLength > 0 ? selStart + selLength : selStart + 1, 0);
      return;
    case Key::kHome:
      box.SetTextSelection(0, 0);
      return;
    case Key::kEnd:
      box.SetTextSelection(static_cast<int>(box.text().size()), 0);
      return;
    default:
      break;
  }
  if (!key.printable()) return;
  const char c = key.character();
  if (c == '.') {
    // A dot moves on only from a non-empty field that is not the last. Otherwise the dot is
    // swallowed.
    if (!fields[caret.field].empty() && caret.field < kIpAddressFields - 1)
      nextField(fields, caret);
    return;
  }
  if (!IsDigit(c)) return;

  // Works on a copy, so a refused digit leaves the box's text and selection untouched.
  IpAddressFields typed = fields;
  Caret at = caret;
  removeSelection(typed, at);
  std::string digits = typed[at.field];
  digits.insert(static_cast<std::size_t>(at.offset), 1, c);
  // A fourth digit, or a value above the maximum, is refused.
  if (digits.size() > kFieldDigits || ValueOf(digits) > kIpFieldMaximum) return;  // refused
  at.offset = StoreField(typed, at.field, digits, at.offset + 1);
  // The caret advances only when the field holds kFieldDigits digits and sits after the last one.
  // Typing zeros never advances, because "00" is stored as "0". A digit typed before existing
  // digits does not advance either.
  const bool full =
      typed[at.field].size() == kFieldDigits && at.offset == static_cast<int>(kFieldDigits);
  if (full && at.field < kIpAddressFields - 1) {
    nextField(typed, at);
  } else {
    show(typed, at);
  }
}

}  // namespace ui
