/*
 * Implements the box reading, tone, prompt, scroll and refusal steps that the entry form's field
 * checks and the save validation share, each one a short call on the form, its dialog or its
 * toolkit. Texts are read as typed and trimmed of the six ASCII white-space characters, and a box
 * is empty when its trimmed text is. The prompt steps read and set the process-wide promptArmed
 * flag in the check state: PromptIfEmpty and CheckMandatoryNumberBefore can arm it, while Refuse
 * and the empty-box prompts act only once it is set. Date order and the PLR margin are pure text
 * and number helpers.
 */
#include "mirsaclient/entry/checks/SharedProcedures.h"

#include "mirsaclient/entry/DateBoxes.h"
#include "mirsaclient/entry/NumberText.h"
#include "mirsaclient/entry/TextValidators.h"
#include "mirsaclient/entry/checks/EntryFormView.h"
#include "ui/Dialog.h"
#include "ui/Toolkit.h"

namespace mirsa {
namespace {

// The same six characters that isspace accepts in the C locale.
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
// The recall scroll's limits, in screen pixels of a box's bottom edge.
constexpr int kFarAbove = -450;
constexpr int kJustAbove = 57;
// The PLR margin; it is an int, so the double difference is compared against 3.0.
constexpr int kThreshold = 3;

// Year, month and day of a dd/mm/yyyy text, in that order.
std::string DateOrderKey(std::string_view date) {
  // A part that starts past the end is empty, and substr shortens one that runs past it, so "12/0"
  // gives "" + "0" + "12", the key "012".
  auto part = [date](std::size_t from, std::size_t length) {
    return from < date.size() ? std::string(date.substr(from, length)) : std::string();
  };
  // A complete dd/mm/yyyy text becomes yyyymmdd, whose string order is the calendar order.
  return part(6, 4) + part(3, 2) + part(0, 2);
}

}  // namespace

std::string TypedText(EntryFormView& form, int id) {
  return form.dialog().GetDlgItemText(id);
}

std::string TrimmedText(EntryFormView& form, int id) {
  const std::string text = TypedText(form, id);
  // All white space gives npos, which is answered as empty before substr could be called with it.
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string::npos) return {};
  // For example "  ab \n" has its first and last non-space at 2 and 3, so 2 characters are kept.
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool IsEmptyBox(EntryFormView& form, int id) {
  return TrimmedText(form, id).empty();
}

bool IsCompleteDate(EntryFormView& form, int id) {
  const std::string text = TypedText(form, id);
  int digits = 0;
  // Digits are counted anywhere in the text, so the mask characters and separators never count.
  for (char c = '0'; c <= '9'; ++c) digits += CountChar(text, c);
  // More than 8 digits also counts as complete.
  return digits >= kCompleteDateDigits;
}

void FocusBox(EntryFormView& form, int id) {
  form.dialog().SetFocus(id);
}

void SetBoxText(EntryFormView& form, int id, std::string_view text) {
  form.dialog().SetDlgItemText(id, text);
}

void SelectAll(EntryFormView& form, int id) {
  form.dialog().control(id).SelectAllText();
}

void CheckBeep(EntryFormView& form) {
  form.dialog().toolkit().Tone(kRefusedKeyFrequency, kRefusedKeyDuration);
}

void ShowPrompt(EntryFormView& form, std::string_view message, std::string_view caption) {
  form.dialog().toolkit().MessageBox(message, caption, ui::Buttons::Ok, ui::Icon::Warning);
}

void ScrollToBox(EntryFormView& form, int id) {
  form.ScrollIntoView(id, kScrollStep);
}

void RecallScroll(EntryFormView& form, int id) {
  // For example a bottom of -500 scrolls to the top, 20 scrolls to the top and then to 450, and 57
  // or more leaves the scroll alone.
  const int bottom = form.BoxBottomOnScreen(id);
  if (bottom < kFarAbove) {
    form.ScrollTo(0);
  } else if (bottom < kJustAbove) {
    form.ScrollTo(0);
    form.ScrollTo(kScrollStep);
  }
}

void PromptIfEmpty(EntryFormView& form, int id, std::string_view message) {
  // A filled box returns before the flag is touched.
  if (!IsEmptyBox(form, id)) return;
  if (Checks().promptArmed) {
    FocusBox(form, id);
    RecallScroll(form, id);
    ShowPrompt(form, message);
  }
  // Armed even when no prompt showed, so the first empty visit while disarmed is silent and a
  // later one prompts.
  ArmPrompts();
}

void Refuse(EntryFormView& form, int id, std::string_view message, Refusal how) {
  if (!Checks().promptArmed) return;
  CheckBeep(form);
  ShowPrompt(form, message);
  FocusBox(form, id);
  // The fill is written after the focus move, so SelectAll selects the fill.
  SetBoxText(form, id, how.fill);
  SelectAll(form, id);
  if (how.recallScroll) RecallScroll(form, id);
}

TrailingDot ApplyTrailingDotRule(EntryFormView& form, int id, std::string_view text,
                                 std::string_view message) {
  // Only the first point counts: in "1.2." it stands at 1, so the text is Inside and left alone.
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return TrailingDot::None;
  if (point + 1 != text.size()) return TrailingDot::Inside;
  if (text == ".") {
    CheckBeep(form);
    FocusBox(form, id);
    SetBoxText(form, id, "");
    ShowPrompt(form, message);
    return TrailingDot::OnlyDot;
  }
  // For example "12." becomes "12"; since the shortened text replaces the whole box, white space
  // trimmed from `text` is dropped from the box too.
  SetBoxText(form, id, text.substr(0, point));
  return TrailingDot::Removed;
}

void CheckMandatoryNumberBefore(EntryFormView& form, int id, std::string_view onlyDotMessage,
                                std::string_view mandatoryMessage) {
  const std::string number = TrimmedText(form, id);
  if (!number.empty()) {
    // Only a text without a point arms the prompts; a removed or inside point leaves the flag as
    // it was.
    if (ApplyTrailingDotRule(form, id, number, onlyDotMessage) == TrailingDot::None) ArmPrompts();
  } else if (Checks().promptArmed) {
    FocusBox(form, id);
    SetBoxText(form, id, "");
    SelectAll(form, id);
    ShowPrompt(form, mandatoryMessage);
  }
}

bool IsLaterDate(std::string_view a, std::string_view b) {
  return DateOrderKey(a) > DateOrderKey(b);
}

bool RateExceedsPlrByMoreThanThree(std::string_view rate, std::string_view plr) {
  // The cast to float and back narrows only the rate: a typed 13.1 becomes about 13.1000003815,
  // and against a PLR of 10.1 the difference is about 3.0000003815, just above 3.
  const double narrowedRate = static_cast<float>(LeadingDecimal(rate));
  return narrowedRate - LeadingDecimal(plr) > kThreshold;
}

}  // namespace mirsa
