#pragma once
// The save-time validation: the final gate before an application is stored.

#include <string>

namespace mirsa {

class EntryFormView;

// Walks the whole form in its fixed order and stops at the first rule that fails. On fail it
// answers false with `message` holding the text the form shows; the focus, the failing box's
// content and the scroll position are as the rule says. On pass `message` is left as it was.
bool ValidateApplication(EntryFormView& form, std::string& message);

}  // namespace mirsa
