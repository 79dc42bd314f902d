#pragma once
// Access keys, once for every dialog of both programs: Alt and the letter marked with "&" in a
// caption (and the letter alone in a dialog without boxes) presses the button whose caption
// marks it, or moves the focus to the control after the label or group box that marks it.
// When two controls share the letter, the key moves the focus from one to the next and presses
// none, so a shared letter never presses a button that deletes or sends anything. The dialog
// applies this after its key preview and the control's key handler (contract rule 5).

#include <string>
#include <string_view>

#include "ui/Text.h"
#include "ui/Types.h"

namespace ui {

class Dialog;

// The caption as a screen reader reads it: without the mark, without surrounding blanks.
std::string CaptionAsName(std::string_view caption);

// For an access key: drops the key (Alt and a letter never types) and acts on the control that
// marks it; answers whether the key was an access key at all.
bool HandleAccessKey(Dialog& dialog, Key& key);

}  // namespace ui
