#pragma once
// The procedures that every field check of the entry form shares: reading a box, the tone and
// the prompt, scrolling a box into view, the recall scroll, prompt-if-empty, the refusal and
// the trailing-dot rule. Their steps run in the order the checks rely on: each focus move and
// each message box fires focus events (ui/Dialog.h) that other checks answer.

#include <string>
#include <string_view>

#include "mirsaclient/entry/checks/CheckState.h"

namespace mirsa {

class EntryFormView;

// The caption of the field checks' messages, unless a check names another.
inline constexpr const char* kCaptionFieldCheck = "TALVO-CLIENT";
// The step with which a check scrolls the box it reaches into view.
inline constexpr int kScrollStep = 450;
// The "__/__/____" of an untouched or reset date box holds no digit; a complete one holds 8.
inline constexpr int kCompleteDateDigits = 8;

// Texts of a box: as typed, and trimmed of white space as the checks test them.
std::string TypedText(EntryFormView& form, int id);
std::string TrimmedText(EntryFormView& form, int id);
bool IsEmptyBox(EntryFormView& form, int id);
// Whether a date box holds at least 8 digits.
bool IsCompleteDate(EntryFormView& form, int id);

// The platform's steps, as the checks name them.
void FocusBox(EntryFormView& form, int id);
void SetBoxText(EntryFormView& form, int id, std::string_view text);
void SelectAll(EntryFormView& form, int id);
void CheckBeep(EntryFormView& form);  // 430 Hz for 500 ms
// A message with an OK button and the exclamation icon.
void ShowPrompt(EntryFormView& form, std::string_view message,
                std::string_view caption = kCaptionFieldCheck);

// Scroll-into-view of a box with the step 450 ("scroll to B").
void ScrollToBox(EntryFormView& form, int id);
// Brings a box back into the visible part of the form after a message: a box whose bottom
// edge lies above -450 on the screen sends the form to the top, one above 57 to position 450.
void RecallScroll(EntryFormView& form, int id);

// When the box is empty: while the prompt-armed flag is set, focus the box, recall-scroll it and
// show the message; then, whatever the flag was, set it. A filled box leaves the flag alone.
void PromptIfEmpty(EntryFormView& form, int id, std::string_view message);

// How a refusal leaves its box.
struct Refusal {
  std::string_view fill;     // the box's text afterwards: empty unless a check names "0"
  bool recallScroll = true;  // some refusals keep the scroll position
};
// Beep, show the message, focus the box, set its text to the fill, select all, recall-scroll.
// Only while the prompt-armed flag is set; otherwise nothing happens.
void Refuse(EntryFormView& form, int id, std::string_view message, Refusal how = {});

// What the trailing-dot rule found in a text.
enum class TrailingDot {
  None,     // no point: the check takes its own no-dot action
  OnlyDot,  // the text was ".": beep, focus, empty, message
  Removed,  // the text ended in its first point: the box now holds what stood before it
  Inside,   // the first point stands elsewhere: the box is left as it is
};
// The trailing-dot rule for a box, applied to `text` (trimmed in a focus-in check, as typed in
// a focus-out check). It does not look at the prompt-armed flag.
TrailingDot ApplyTrailingDotRule(EntryFormView& form, int id, std::string_view text,
                                 std::string_view message);

// The focus check that the PLR and the project cost get from the box after them: when filled,
// the trailing-dot rule (no point arms the prompts); when empty and the prompts are armed,
// focus, empty and select the box and show the mandatory message (the flag stays as it is).
void CheckMandatoryNumberBefore(EntryFormView& form, int id, std::string_view onlyDotMessage,
                                std::string_view mandatoryMessage);

// Whether the date text `a` (dd/mm/yyyy) is later than `b`: each is turned into year, month and
// day (characters 7 to 10, 4 and 5, 1 and 2) and the two are compared as text, so a partly
// typed date compares as its characters do. Equal dates are in order.
bool IsLaterDate(std::string_view a, std::string_view b);

// Whether a rate exceeds the PLR by more than 3, the rate narrowed to single precision as the
// form has always compared it (13.1 against 10.1 exceeds).
bool RateExceedsPlrByMoreThanThree(std::string_view rate, std::string_view plr);

// The process's check state, under the name the checks use.
inline CheckState& Checks() {
  return TheCheckState();
}
inline void ArmPrompts() {
  Checks().promptArmed = true;
}

}  // namespace mirsa
