/*
 * Holds one control's state and reports every change to its dialog through Changed, which the
 * setters call after updating their fields. Text edits come in two ways. SetText is the program's
 * way and clears the undo history unless byUser_ is set. EditByUser is the user's way and records
 * undo states. UndoTo moves states between the undo and redo stacks and sets byUser_ around its
 * SetText so the history survives. Combo and list boxes keep text and selection in step in both
 * directions. Enabled state also depends on the chain of containing group boxes, looked up through
 * the dialog.
 */
#include "ui/Control.h"

#include <algorithm>
#include <cstdlib>

#include "ui/AccessKeys.h"
#include "ui/Dialog.h"
#include "ui/IpAddress.h"
#include "ui/TextCase.h"

namespace ui {

// An address control's starting text is normalized here just as SetText does later.
Control::Control(Dialog& owner, ControlKind kind, int id, std::string name, Rect rect,
                 std::string text, ControlStyle style)
    : owner_(owner),
      kind_(kind),
      id_(id),
      name_(std::move(name)),
      rect_(rect),
      style_(style),
      text_(kind == ControlKind::IpAddress ? NormalizeIpAddress(text) : std::move(text)),
      readOnly_(style.readOnly) {}

bool Control::isBox() const {
  switch (kind_) {
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
    case ControlKind::MaskedEdit:
    case ControlKind::IpAddress:
      return true;
    default:
      return false;
  }
}

// Labels, group boxes, progress bars and pictures never take the focus; other kinds need to be
// visible and enabled through every container.
bool Control::canTakeFocus() const {
  switch (kind_) {
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::ProgressBar:
    case ControlKind::Picture:
      return false;
    default:
      return visible_ && isEffectivelyEnabled();
  }
}

void Control::Changed(ControlProperty what) {
  owner_.ControlChanged(*this, what);
}

void Control::SetText(std::string_view text) {
  // An address control holds its text in the dotted form of its four fields.
  const std::string next =
      kind_ == ControlKind::IpAddress ? NormalizeIpAddress(text) : std::string(text);
  // Unchanged text returns early: no event fires and the selection is kept.
  if (text_ == next) return;
  text_ = next;
  // The selection collapses to a caret at the old start, clamped to the new length.
  selStart_ = std::min<int>(selStart_, static_cast<int>(text_.size()));
  selLength_ = 0;
  caretAtStart_ = false;
  if (!byUser_) {
    undo_.clear();
    redo_.clear();
    typing_ = false;
  }
  if (kind_ == ControlKind::ComboBox || kind_ == ControlKind::ListBox) {
    // The selection follows the text by a case-insensitive item match, or -1; Selection fires
    // before Text.
    selection_ = FindItemExact(text_);
    Changed(ControlProperty::Selection);
  }
  Changed(ControlProperty::Text);
}

void Control::SetMaxLength(int limit) {
  maxLength_ = std::max(0, limit);
  Changed(ControlProperty::MaxLength);
}

void Control::SetTextSelection(int start, int length) {
  const int size = static_cast<int>(text_.size());
  selStart_ = std::clamp(start, 0, size);
  // Length is clamped to what remains after the start. Example: size 5, start 7 gives start 5 and
  // length 0; start 2 with length 10 gives length 3.
  selLength_ = std::clamp(length, 0, size - selStart_);
  caretAtStart_ = false;
  typing_ = false;
  Changed(ControlProperty::TextSelection);
}

void Control::SelectFromTo(int anchor, int caret) {
  const int size = static_cast<int>(text_.size());
  anchor = std::clamp(anchor, 0, size);
  caret = std::clamp(caret, 0, size);
  selStart_ = std::min(anchor, caret);
  selLength_ = std::abs(caret - anchor);
  // When the caret lies left of the anchor, caret() reports the selection's start.
  caretAtStart_ = caret < anchor;
  typing_ = false;
  Changed(ControlProperty::TextSelection);
}

void Control::EditByUser(std::string_view text, int caret, bool typing) {
  // The same text only moves the caret: no history entry, no Text event.
  if (text == text_) {
    SetTextSelection(caret, 0);
    return;
  }
  // A typed edit right after a typed edit pushes nothing, so a run of typing undoes in one step;
  // any other edit saves the state before it.
  if (!(typing && typing_)) undo_.push_back(EditState{text_, selStart_, selLength_});
  redo_.clear();
  // The caret is in place before Change fires, so that a Change handler that rewrites or
  // selects the text keeps what it did.
  text_ = std::string(text);
  selStart_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
  selLength_ = 0;
  caretAtStart_ = false;
  Changed(ControlProperty::TextSelection);
  Changed(ControlProperty::Text);
  typing_ = typing;
}

void Control::UndoTo(bool redo) {
  // The current state goes onto the opposite stack, so undo and redo reverse each other.
  std::vector<EditState>& from = redo ? redo_ : undo_;
  std::vector<EditState>& to = redo ? undo_ : redo_;
  if (from.empty()) return;
  EditState state = std::move(from.back());
  from.pop_back();
  to.push_back(EditState{text_, selStart_, selLength_});
  byUser_ = true;
  SetText(state.text);
  byUser_ = false;
  SetTextSelection(state.selStart, state.selLength);
}

bool Control::isEffectivelyEnabled() const {
  if (!enabled_) return false;
  // Walks out through the containing group boxes; an id the dialog cannot find ends the walk as
  // enabled.
  for (int outer = container_; outer != 0;) {
    const Control* box = owner_.find(outer);
    if (!box) break;
    if (!box->enabled_) return false;
    outer = box->container_;
  }
  return true;
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed(ControlProperty::Enabled);
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed(ControlProperty::Visible);
}

void Control::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  Changed(ControlProperty::ReadOnly);
}

void Control::SetChecked(bool checked) {
  // Other radio buttons of the group are cleared first, even when this one is already checked;
  // each cleared one fires Checked.
  if (checked && kind_ == ControlKind::RadioButton) {
    for (const auto& other : owner_.controls()) {
      if (other.get() != this && other->kind_ == ControlKind::RadioButton &&
          other->style_.group == style_.group && other->checked_) {
        other->checked_ = false;
        other->Changed(ControlProperty::Checked);
      }
    }
  }
  if (checked_ == checked) return;
  checked_ = checked;
  Changed(ControlProperty::Checked);
}

int Control::AddItem(std::string_view item) {
  auto at = items_.end();
  // upper_bound puts a new item after items equal to it without regard to case.
  if (style_.sorted) {
    at = std::upper_bound(
        items_.begin(), items_.end(), item,
        [](std::string_view a, const std::string& b) { return LessIgnoringCase(a, b); });
  }
  const int index = static_cast<int>(at - items_.begin());
  items_.insert(at, std::string(item));
  // Inserting at or before the selected item shifts its index. Example: selection 2, insert at 1:
  // selection becomes 3.
  if (selection_ >= index) ++selection_;
  Changed(ControlProperty::Items);
  return index;
}

void Control::ClearItems() {
  items_.clear();
  selection_ = -1;
  Changed(ControlProperty::Items);
  // A combo box also empties its text, which fires Selection and Text again.
  if (kind_ == ControlKind::ComboBox) SetText("");
}

void Control::SetSelection(int index) {
  // An out-of-range index becomes -1; Selection fires even when it is unchanged.
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  selection_ = index;
  Changed(ControlProperty::Selection);
  if (kind_ == ControlKind::ComboBox || kind_ == ControlKind::ListBox) {
    const std::string chosen = index < 0 ? std::string() : items_[index];
    if (chosen != text_) {
      // Text is assigned directly, not through SetText, and Text fires only when the item's text
      // differs.
      text_ = chosen;
      Changed(ControlProperty::Text);
    }
  }
}

int Control::FindItemExact(std::string_view item) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (EqualIgnoringCase(items_[i], item)) return static_cast<int>(i);
  }
  return -1;
}

void Control::SetTextColor(Color c) {
  textColor_ = c;
  Changed(ControlProperty::Colors);
}

void Control::SetBackColor(Color c) {
  backColor_ = c;
  Changed(ControlProperty::Colors);
}

void Control::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  // A maximum below the minimum is raised to it; the position is then clamped through SetPosition,
  // which fires Position.
  maximum_ = std::max(minimum, maximum);
  Changed(ControlProperty::Range);
  if (position_ < minimum_ || position_ > maximum_)
    SetPosition(std::clamp(position_, minimum_, maximum_));
}

void Control::SetPosition(int position) {
  position = std::clamp(position, minimum_, maximum_);
  if (position_ == position) return;
  position_ = position;
  Changed(ControlProperty::Position);
}

void Control::SetMask(std::string_view mask) {
  mask_ = std::string(mask);
  Changed(ControlProperty::Mask);
  // A mask without '#' leaves the text as it is. Example: mask "##/##" with prompt '_' sets the
  // text to "__/__".
  if (mask_.find('#') == std::string::npos) return;
  // A mask with digit places shows the empty prompt form.
  std::string empty = mask_;
  std::replace(empty.begin(), empty.end(), '#', prompt_);
  SetText(empty);
}

void Control::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  Changed(ControlProperty::Image);
}

std::string Control::accessibleName() const {
  // Group boxes and labels use their own caption; other controls use their linked label's caption.
  // Failing that, boxes, combo and list boxes get an empty name and the rest use their own
  // caption.
  if (kind_ == ControlKind::GroupBox || kind_ == ControlKind::Label) return CaptionAsName(text_);
  if (label_ != 0) {
    if (const Control* l = owner_.find(label_)) return CaptionAsName(l->text());
  }
  return isBox() || kind_ == ControlKind::ComboBox || kind_ == ControlKind::ListBox
             ? std::string()
             : CaptionAsName(text_);
}

void Control::SetTip(std::string_view tip) {
  tip_ = std::string(tip);
  Changed(ControlProperty::Tip);
}

}  // namespace ui
