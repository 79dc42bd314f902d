#pragma once
// The state that the field checks and the save-time validation share. It belongs to the
// process, not to one form: it starts cleared when the program starts, survives from one form
// to the next, and is never saved.

#include <string>

namespace mirsa {

struct CheckState {
  bool promptArmed = false;       // while false, mandatory prompts and most refusals are skipped
  bool nefPromptShown = false;    // "NEF Amount is Mandatory" is not shown again while set
  bool tcAmountPrompted = false;  // the term-credit rate's mandatory prompt is skipped
  bool wcLimitPrompted = false;   // the working-capital rate's prompt and outstanding refusal
  bool othersVisited = false;     // once set, stays set until the program ends
  bool tcVisited = false;         // box 1029 got the focus
  bool wcVisited = false;         // box 1030 got the focus
  std::string lastTcAmountSaveMessage;
  std::string lastDisbursementSaveMessage;

  void ClearVisitedMarks() { tcVisited = wcVisited = false; }
};

// The one check state of the process.
CheckState& TheCheckState();
// Back to the state of a program that has just started (tests).
void ResetCheckState();

}  // namespace mirsa
