#pragma once
// What a key press in a real window means to the model.

#include <QKeyEvent>
#include <vector>

#include "ui/Types.h"

namespace ui::qt {

struct KeyIntent {
  enum class Kind {
    Ignore,  // no meaning to the model (a modifier alone)
    Keys,    // key presses for Dialog::PressKey
  };
  Kind kind = Kind::Ignore;
  std::vector<Key> keys;
};

// Printable characters carry their code; other keys 256 plus their virtual-key code, the
// scheme of ui::Key's constants (Page Up is 256 + 33, F5 is 256 + 116). Ctrl or Alt with a
// letter or digit is that key in lower case with its modifiers (Ctrl+A, Alt+S): the model's
// editing keys and access keys.
KeyIntent Interpret(const QKeyEvent& event);

}  // namespace ui::qt
