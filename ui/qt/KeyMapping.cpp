/*
 * Turns a Qt key event into the model's KeyIntent. Named keys, the keys that carry no character
 * and Ctrl or Alt chords each give a single Key, and typed text gives one Key per character. Each
 * Key carries the event's Shift, Ctrl and Alt state. An event that maps to nothing gives a default
 * KeyIntent.
 */
#include "ui/qt/KeyMapping.h"

#include <cctype>

namespace ui::qt {
namespace {

// The offset puts these codes above every Latin-1 character code: PageUp becomes 256 + 33 = 289.
constexpr int kVirtualKeyBase = 256;

// Virtual-key codes of the keys that carry no character.
int VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    default:
      break;
  }
  // This relies on F1 to F12 being consecutive in Qt's enum: F5 gives 112 + 4 = 116, which
  // Interpret offsets to 372. A zero return means the key is not listed.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  return 0;
}

Key WithModifiers(int code, Qt::KeyboardModifiers modifiers) {
  return Key{code, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
             modifiers.testFlag(Qt::AltModifier)};
}

KeyIntent Single(Key key) {
  return KeyIntent{KeyIntent::Kind::Keys, {key}};
}

}  // namespace

KeyIntent Interpret(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  const bool ctrl = mods.testFlag(Qt::ControlModifier);
  const bool alt = mods.testFlag(Qt::AltModifier);
  const int qtKey = event.key();

  // Backtab is how Qt reports Shift+Tab, so Shift is forced on here even if the modifier flag is
  // missing.
  switch (qtKey) {
    case Qt::Key_Tab:
      return Single(WithModifiers(Key::kTab, mods));
    case Qt::Key_Backtab:
      return Single(WithModifiers(Key::kTab, mods | Qt::ShiftModifier));
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Single(WithModifiers(Key::kEnter, mods));
    case Qt::Key_Escape:
      return Single(WithModifiers(Key::kEscape, mods));
    case Qt::Key_Backspace:
      return Single(WithModifiers(Key::kBackspace, mods));
    default:
      break;
  }
  if (const int vk = VirtualKey(qtKey)) return Single(WithModifiers(kVirtualKeyBase + vk, mods));

  // With Ctrl or Alt held, the event's text is ignored. Only letters and digits pass, letters in
  // lower case: Ctrl+Shift+A gives code 97 with shift and ctrl set. Any other chord gives an empty
  // intent.
  if (ctrl || alt) {
    const bool letter = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
    const bool digit = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
    if (!letter && !digit) return {};
    const char c = letter ? static_cast<char>('a' + (qtKey - Qt::Key_A))
                          : static_cast<char>('0' + (qtKey - Qt::Key_0));
    return Single(WithModifiers(static_cast<unsigned char>(c), mods));
  }

  // Control characters below 32 and 127 are dropped, and characters 128 to 255 keep their own
  // code. When nothing remains, the result is the default intent rather than an empty key list.
  KeyIntent typed{KeyIntent::Kind::Keys, {}};
  for (const QChar c : event.text()) {
    const char16_t code = c.unicode();
    // A character beyond Latin-1 comes as 0x80, which every box refuses with its tone.
    if (code >= 32 && code != 127)
      typed.keys.push_back(WithModifiers(code < 256 ? code : 0x80, mods));
  }
  if (typed.keys.empty()) return {};
  return typed;
}

}  // namespace ui::qt
