/*
 * Models a dialog window as controls built from a template, with events, focus, key handling and a
 * window life cycle. The constructor builds one Control per template entry, gives nameless ones
 * synthetic ids and links each box, combo or list box to a label. User actions such as PressKey,
 * Click, Choose and PasteText all go through SetFocus. SetFocus asks the validator, fires FocusOut
 * and FocusIn through the handler map and, while message boxes are open, only moves the focus
 * target (holder_ versus target_). DoModal and Create both run Initialize; DoModal resets its
 * state when it leaves, and DestroyLater posts a destruction guarded by the alive_ flag.
 */
#include "ui/Dialog.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "ui/AccessKeys.h"
#include "ui/BoxEditing.h"
#include "ui/DialogUnits.h"
#include "ui/IpAddress.h"
#include "ui/Text.h"
#include "ui/Toolkit.h"

namespace ui {
namespace {

// Synthetic ids of controls that a form addresses by name only.
constexpr int kFirstNamedControlId = 100000;

// Only these kinds get a label id linked to them in the constructor.
bool TakesALabel(const Control& c) {
  return c.isBox() || c.kind() == ControlKind::ComboBox || c.kind() == ControlKind::ListBox;
}

// A label on the row of a box: its middle within the box's height, close on its left.
bool BesideOnTheLeft(const Rect& label, const Rect& box) {
  // Both tests allow 2 units of slack. Label {x=10,w=30,y=20,h=10} and box {x=45,y=18,h=14}: the
  // middle 25 lies in 16..34 and the gap 45-40=5 lies in -2..40, so it counts.
  const int middle = label.y + label.height / 2;
  const int gap = box.x - (label.x + label.width);
  return middle >= box.y - 2 && middle <= box.y + box.height + 2 && gap >= -2 && gap <= 40;
}

// The comparisons are strict, so rectangles that only touch at an edge do not overlap.
bool OverlapsHorizontally(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width;
}

// A box's own label: the nearest label close to its left on its row, else the nearest just above
// it, else the label before it in tab order.
const Control* LabelOf(const std::vector<std::unique_ptr<Control>>& controls, std::size_t box) {
  // Only labels whose caption gives a non-empty name count. Left keeps the one whose right edge is
  // furthest right, above keeps the lowest one ending up to 16 above the box's top, and before
  // ends as the last label earlier in the vector.
  const Rect& r = controls[box]->rect();
  const Control* left = nullptr;
  const Control* above = nullptr;
  const Control* before = nullptr;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& l = *controls[i];
    if (l.kind() != ControlKind::Label || CaptionAsName(l.text()).empty()) continue;
    const Rect& lr = l.rect();
    if (i < box) before = &l;
    if (BesideOnTheLeft(lr, r) && (!left || lr.x + lr.width > left->rect().x + left->rect().width))
      left = &l;
    if (OverlapsHorizontally(lr, r) && lr.y + lr.height <= r.y + 2 &&
        lr.y + lr.height >= r.y - 16 && (!above || lr.y > above->rect().y))
      above = &l;
  }
  if (r.width == 0 && r.height == 0) return before;  // a template without geometry
  return left ? left : above ? above : before;
}

bool IsArrow(int code) {
  return code == Key::kUp || code == Key::kDown || code == Key::kLeft || code == Key::kRight;
}

}  // namespace

Dialog::Dialog(Toolkit& toolkit, DialogTemplate layout)
    : toolkit_(toolkit), layout_(std::move(layout)), caption_(layout_.caption) {
  // Ids of 0 in the template are numbered in template order: the first nameless control gets
  // 100000, the next 100001.
  int nextNamedId = kFirstNamedControlId;
  for (const ControlTemplate& t : layout_.controls) {
    const int id = t.id != 0 ? t.id : nextNamedId++;
    auto control = std::make_unique<Control>(*this, t.kind, id, t.name, t.rect, t.text, t.style);
    control->SetContainer(t.container);
    if (t.maxLength > 0) control->SetMaxLength(t.maxLength);
    for (const std::string& item : t.items) control->AddItem(item);
    if (!t.tip.empty()) control->SetTip(t.tip);
    // When several templates are marked default, the last one wins.
    if (t.style.defaultButton) defaultButton_ = id;
    controls_.push_back(std::move(control));
    if (!t.mask.empty()) controls_.back()->SetMask(t.mask);
  }
  // A second pass, because a box's label may come after it in the vector.
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (!TakesALabel(*controls_[i])) continue;
    if (const Control* label = LabelOf(controls_, i)) controls_[i]->SetLabel(label->id());
  }
}

// Clears the shared flag before it is released, so a task posted by DestroyLater returns without
// touching this object.
Dialog::~Dialog() {
  *alive_ = false;
  toolkit_.Forget(*this);
  toolkit_.backend().DestroyWindow(*this);
}

void Dialog::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  if (observer_) observer_->CaptionChanged();
}

// Linear search, so on duplicate ids the first control in tab order wins; the same holds for names
// below.
Control* Dialog::find(int id) const {
  for (const auto& c : controls_)
    if (c->id() == id) return c.get();
  return nullptr;
}

Control* Dialog::find(std::string_view name) const {
  for (const auto& c : controls_)
    if (c->name() == name) return c.get();
  return nullptr;
}

Control& Dialog::control(int id) const {
  if (Control* c = find(id)) return *c;
  throw std::out_of_range("dialog " + std::to_string(resourceId()) + " has no control " +
                          std::to_string(id));
}

Control& Dialog::control(std::string_view name) const {
  if (Control* c = find(name)) return *c;
  throw std::out_of_range("form '" + caption_ + "' has no control " + std::string(name));
}

// Handlers accumulate: every handler registered for an id and event runs, in the order it was
// registered.
void Dialog::On(int id, Event event, Handler handler) {
  handlers_[{id, event}].push_back(std::move(handler));
}

// The name is resolved to an id now; an unknown name throws std::out_of_range.
void Dialog::On(std::string_view name, Event event, Handler handler) {
  On(control(name).id(), event, std::move(handler));
}

// One validator per id; a later one replaces the earlier one, and key handlers work the same way.
void Dialog::OnValidate(int id, std::function<bool()> handler) {
  validators_[id] = std::move(handler);
}

void Dialog::OnKey(int id, std::function<void(Key&)> handler) {
  keyHandlers_[id] = std::move(handler);
}

void Dialog::SetKeyPreview(std::function<void(Control*, Key&)> preview) {
  keyPreview_ = std::move(preview);
}

void Dialog::SetDefaultButton(int id) {
  defaultButton_ = id;
}

// The observer hears of the change before any handler runs, so a renderer is up to date when a
// Change or Scroll handler looks at it.
void Dialog::ControlChanged(Control& control, ControlProperty what) {
  if (observer_) observer_->ControlChanged(control, what);
  if (what == ControlProperty::Text) Fire(control, Event::Change);
  if (what == ControlProperty::Position && control.kind() == ControlKind::ScrollBar)
    Fire(control, Event::Scroll);
}

// A copy of the handler list runs, so a handler added during the run waits for the next Fire.
void Dialog::Fire(Control& control, Event event) {
  auto it = handlers_.find({control.id(), event});
  if (it == handlers_.end()) return;
  const std::vector<Handler> handlers = it->second;  // a handler may register others
  for (const Handler& h : handlers) h();
}

// A control without a validator always passes.
bool Dialog::Validate(Control& control) {
  auto it = validators_.find(control.id());
  return it == validators_.end() || it->second();
}

// Focus: rules 2 to 4 of the contract.
void Dialog::SetFocus(int id) {
  SetFocus(control(id));
}

void Dialog::SetFocus(Control& next) {
  if (!next.canTakeFocus()) return;  // rule 2: nothing moves, nothing fires
  // While a box is open, or when asked for the control that already holds the focus, only the
  // target changes and no event fires.
  if (openBoxes_ > 0 || holder_ == &next) {
    target_ = &next;
    return;
  }
  // A refusing validator leaves both the holder and the target untouched.
  if (holder_ && !Validate(*holder_)) return;
  // The target is set before FocusOut so that a FocusOut handler that calls SetFocus overwrites
  // it. The holder is cleared first so that the re-entrant call does not fire FocusOut on the old
  // control again.
  target_ = &next;
  if (Control* old = holder_) {
    holder_ = nullptr;
    if (observer_) observer_->FocusChanged(nullptr);
    Fire(*old, Event::FocusOut);
    // If the handler moved the target, set a holder or opened a box, next gets no FocusIn.
    if (target_ != &next || holder_ != nullptr || openBoxes_ > 0) return;
  }
  holder_ = &next;
  if (observer_) observer_->FocusChanged(holder_);
  Fire(next, Event::FocusIn);
}

// Only the first of nested boxes takes the focus; target_ remembers the old holder, so it gets the
// focus back unless SetFocus changes the target meanwhile.
void Dialog::MessageBoxOpening() {
  if (!boxesMoveFocus_) return;
  if (++openBoxes_ != 1 || holder_ == nullptr) return;
  Control* old = holder_;
  target_ = old;
  holder_ = nullptr;
  if (observer_) observer_->FocusChanged(nullptr);
  Fire(*old, Event::FocusOut);
}

// Only the last box to close restores the focus, and only to a target that can still take it in a
// created window; otherwise no control holds the focus.
void Dialog::MessageBoxClosed() {
  if (!boxesMoveFocus_) return;
  if (--openBoxes_ != 0 || holder_ != nullptr || target_ == nullptr) return;
  if (!created_ || !target_->canTakeFocus()) return;
  holder_ = target_;
  if (observer_) observer_->FocusChanged(holder_);
  Fire(*holder_, Event::FocusIn);
}

// Activation before Initialize does not reach OnActivate.
void Dialog::Activated() {
  if (created_) OnActivate();
}

Control* Dialog::NextTabStop(Control* from, bool backward) const {
  const int n = static_cast<int>(controls_.size());
  if (n == 0) return nullptr;
  int start = -1;
  // start is the index of from, or -1 when from is null or not in the dialog.
  for (int i = 0; i < n; ++i)
    if (controls_[i].get() == from) start = i;
  // An unchecked radio button counts only when no button of its group is checked and it is the
  // group's first focusable button.
  auto eligible = [this](const Control& c) {
    if (!c.canTakeFocus() || !c.style().tabStop) return false;
    if (c.kind() != ControlKind::RadioButton || c.checked()) return true;
    // Tab lands on the checked button of a radio group, or on its first when none is checked.
    for (const auto& other : controls_) {
      if (other->kind() == ControlKind::RadioButton && other->style().group == c.style().group) {
        if (other->checked()) return false;
      }
    }
    for (const auto& other : controls_) {
      if (other->kind() == ControlKind::RadioButton && other->style().group == c.style().group &&
          other->canTakeFocus())
        return other.get() == &c;
    }
    return false;
  };
  for (int step = 1; step <= n; ++step) {
    // With n=5, going forward from null gives 0 and going backward from null gives 4; going
    // backward from index 2 gives (2-1+10)%5=1. from itself is tried last.
    const int i = backward ? ((start < 0 ? n : start) - step + 2 * n) % n : (start + step + n) % n;
    if (eligible(*controls_[i])) return controls_[i].get();
  }
  return nullptr;
}

void Dialog::Tab(bool backward) {
  // Falls back to the target when no control holds the focus, for example while a message box is
  // open.
  Control* next = NextTabStop(holder_ ? holder_ : target_, backward);
  if (!next) return;
  SetFocus(*next);
  // Tabbing into a box selects its whole text, as the dialog framework does.
  if (holder_ == next && next->isBox()) next->SelectAllText();
}

// Click handlers take precedence over OnOK and OnCancel; any other id without handlers does
// nothing.
void Dialog::Command(int id) {
  auto it = handlers_.find({id, Event::Click});
  if (it != handlers_.end()) {
    Fire(control(id), Event::Click);
  } else if (id == IDOK) {
    OnOK();
  } else if (id == IDCANCEL) {
    OnCancel();
  }
}

void Dialog::PressKey(Key key) {
  // A window being destroyed ignores keys.
  if (destroying_) return;
  if (!modal_) toolkit_.Activate(*this);
  // Taken before the preview runs, so the key handler consulted belongs to the control that held
  // the focus when the key arrived.
  Control* focused = holder_;
  if (keyPreview_) keyPreview_(focused, key);
  if (key.dropped()) return;
  if (focused) {
    auto it = keyHandlers_.find(focused->id());
    if (it != keyHandlers_.end()) it->second(key);
    if (key.dropped()) return;
  }
  if (HandleAccessKey(*this, key)) return;
  switch (key.code) {
    case Key::kTab:
      Tab(key.shift);
      return;
    case Key::kEnter: {
      if (focused && focused->kind() == ControlKind::MultiLineEdit && focused->style().wantReturn) {
        EditBox(*focused, key, toolkit_);
        return;
      }
      if (focused && focused->kind() == ControlKind::PushButton) {
        Command(focused->id());
        return;
      }
      // With no control of that id the command still runs, so Enter reaches OnOK through IDOK; a
      // hidden or disabled default button blocks it.
      Control* button = find(defaultButton_);
      if (!button || (button->visible() && button->isEffectivelyEnabled())) Command(defaultButton_);
      return;
    }
    case Key::kEscape: {
      // Escape checks only that the cancel button is enabled, not that it is visible.
      Control* button = find(cancelButton_);
      if (!button || button->isEffectivelyEnabled()) Command(cancelButton_);
      return;
    }
    default:
      break;
  }
  // Plain editing keys act only on an enabled focused control.
  if (!focused || !focused->isEffectivelyEnabled()) return;
  if (focused->kind() == ControlKind::MaskedEdit) {
    EditMasked(*focused, key);
  } else if (focused->kind() == ControlKind::IpAddress) {
    EditIpAddress(*focused, key);
  } else if (focused->isBox()) {
    EditBox(*focused, key, toolkit_);
  } else if (focused->kind() == ControlKind::RadioButton && IsArrow(key.code)) {
    MoveInRadioGroup(*focused, key.code == Key::kUp || key.code == Key::kLeft);
  } else if (focused->kind() == ControlKind::ComboBox) {
    ComboKey(*focused, key);
  } else if (key.code == ' ' && focused->kind() != ControlKind::ComboBox &&
             focused->kind() != ControlKind::ListBox && focused->kind() != ControlKind::ScrollBar) {
    Click(focused->id());
  }
}

// Arrows move within a group of option buttons and choose the one they reach.
void Dialog::MoveInRadioGroup(Control& from, bool backward) {
  std::vector<Control*> group;
  // The starting button stays in the group even when it cannot take the focus, so std::find always
  // locates it.
  for (const auto& c : controls_) {
    if (c->kind() == ControlKind::RadioButton && c->style().group == from.style().group &&
        (c->canTakeFocus() || c.get() == &from))
      group.push_back(c.get());
  }
  const auto at = std::find(group.begin(), group.end(), &from) - group.begin();
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  // In a group of 3, going backward from index 0 gives (0+2)%3=2 and going forward from 2 wraps to
  // 0; a group of one does nothing.
  Control& next = *group[static_cast<std::size_t>((at + (backward ? n - 1 : 1)) % n)];
  if (&next != &from) Click(next.id());
}

// A drop-down list: Up and Down choose the item before or after, a letter the next item that
// begins with it (Alt+Down and F4 drop the list down in real windows).
void Dialog::ComboKey(Control& combo, const Key& key) {
  const int count = static_cast<int>(combo.items().size());
  const int current = combo.selection();
  int chosen = current;
  if (key.code == Key::kUp && !key.alt) {
    chosen = std::max(0, current - 1);
  } else if (key.code == Key::kDown && !key.alt) {
    // With no items this gives -1, which the check below refuses.
    chosen = std::min(count - 1, current + 1);
  } else if (key.printable() && !key.ctrl && !key.alt && count > 0) {
    const char wanted = static_cast<char>(std::toupper(key.code));
    for (int step = 1; step <= count; ++step) {
      // The search starts after the current item and wraps. With items Apple, Banana, Avocado, the
      // current one 0 and the key 'a', it passes Banana and picks 2.
      const int i = (current + step + count) % count;
      const std::string& item = combo.items()[static_cast<std::size_t>(i)];
      if (!item.empty() && std::toupper(static_cast<unsigned char>(item[0])) == wanted) {
        chosen = i;
        break;
      }
    }
  }
  // Nothing fires when the choice stays the same.
  if (chosen == current || chosen < 0) return;
  combo.SetSelection(chosen);
  Fire(combo, Event::SelChange);
}

void Dialog::TypeText(std::string_view text) {
  // A newline becomes Enter, so it may press the default button.
  for (char c : text) PressKey(c == '\n' ? Key{Key::kEnter} : Key::Char(c));
}

void Dialog::EditMasked(Control& box, const Key& key) {
  const std::string& mask = box.mask();
  std::string text = box.text();
  // The box acts only when its mask has '#' digit slots and the text is exactly as long as the
  // mask.
  if (mask.find('#') == std::string::npos || text.size() != mask.size()) return;
  const char prompt = box.promptChar();
  // With the whole text selected, every slot is blanked so typing replaces it; the blanked copy is
  // stored only by a branch below that calls SetText.
  if (box.selectionLength() == static_cast<int>(text.size()) && key.code != Key::kTab) {
    for (std::size_t i = 0; i < mask.size(); ++i)
      if (mask[i] == '#') text[i] = prompt;
  }
  // Blanks the last filled slot and puts the caret there: with mask ##/##, text 12/3_ and prompt
  // _, the result is 12/__ with the caret at 3.
  if (key.code == Key::kBackspace) {
    for (std::size_t i = text.size(); i-- > 0;) {
      if (mask[i] == '#' && text[i] != prompt) {
        text[i] = prompt;
        box.SetText(text);
        box.SetTextSelection(static_cast<int>(i), 0);
        return;
      }
    }
    return;
  }
  if (!key.printable()) return;
  const std::size_t place = [&] {
    for (std::size_t i = 0; i < mask.size(); ++i)
      if (mask[i] == '#' && text[i] == prompt) return i;
    return std::string::npos;
  }();
  const char c = key.character();
  // A digit fills the first empty slot: 12/__ plus 4 gives 12/4_ with the caret at 4.
  if (place != std::string::npos && IsDigit(c)) {
    text[place] = c;
    box.SetText(text);
    box.SetTextSelection(static_cast<int>(place) + 1, 0);
    return;
  }
  // Typing the literal that comes next is accepted silently; anything else is refused.
  const bool literalNext = place != std::string::npos && place > 0 && mask[place - 1] == c;
  if (!literalNext) Fire(box, Event::MaskRejected);
}

void Dialog::Click(int id) {
  Control& c = control(id);
  // Hidden or disabled controls, or a window being destroyed, ignore clicks.
  if (destroying_ || !c.visible() || !c.isEffectivelyEnabled()) return;
  if (!modal_) toolkit_.Activate(*this);
  if (c.canTakeFocus()) {
    SetFocus(c);
    if (holder_ != &c) return;  // the click was swallowed (contract rule 6)
    // Other focusable kinds, such as combo or list boxes, stop once they have the focus.
    if (!c.isBox() && c.kind() != ControlKind::PushButton && c.kind() != ControlKind::CheckBox &&
        c.kind() != ControlKind::RadioButton)
      return;
  }
  if (c.isBox()) return;
  // The check state changes before Command, so Click handlers see the new state; controls that
  // cannot take the focus reach Command without it.
  if (c.kind() == ControlKind::CheckBox) c.SetChecked(!c.checked());
  if (c.kind() == ControlKind::RadioButton) c.SetChecked(true);
  Command(id);
}

void Dialog::Choose(int id, int item) {
  Control& c = control(id);
  if (destroying_ || !c.visible() || !c.isEffectivelyEnabled()) return;
  // The selection changes only if the focus arrived, and SelChange fires even when the item is the
  // same.
  SetFocus(c);
  if (holder_ != &c) return;
  c.SetSelection(item);
  Fire(c, Event::SelChange);
}

void Dialog::PasteText(int id, std::string_view pasted) {
  Control& box = control(id);
  if (destroying_ || !box.isEffectivelyEnabled() || box.readOnly()) return;
  SetFocus(box);
  if (holder_ != &box) return;
  if (box.kind() == ControlKind::MaskedEdit || box.kind() == ControlKind::IpAddress) {
    // Pasted text goes in as if typed, through the control's own rules.
    bool refusedSome = false;
    // An empty result types nothing; a single beep covers any refused characters.
    const std::optional<std::string> taken = FilterInput(box, pasted, false, &refusedSome);
    if (refusedSome) toolkit_.Beep();  // the refusal tone; the rest goes in as typed
    for (char c : taken.value_or("")) {
      if (box.kind() == ControlKind::MaskedEdit) {
        EditMasked(box, Key::Char(c));
      } else {
        EditIpAddress(box, Key::Char(c));
      }
    }
    return;
  }
  PasteIntoBox(box, pasted, toolkit_);
}

void Dialog::DoubleClickWord(int id, int offset) {
  Control& box = control(id);
  if (destroying_ || !box.isBox() || !box.isEffectivelyEnabled()) return;
  // Goes through Click so focus rules and validators apply; the word is selected only if the box
  // then holds the focus.
  Click(id);
  if (holder_ != &box) return;
  SelectWordAt(box, offset);
  Fire(box, Event::DoubleClick);
}

void Dialog::Scroll(int id, int position) {
  Control& bar = control(id);
  // Unlike Click, there is no visibility check here.
  if (!destroying_ && bar.isEffectivelyEnabled()) bar.SetPosition(position);
}

void Dialog::Initialize() {
  created_ = true;
  // These are reset so the dialog can run again after an earlier run ended.
  ended_ = false;
  result_ = 0;
  const bool focusFirst = OnInitDialog();
  // Skipped when OnInitDialog ended the dialog or already set a focus itself.
  if (focusFirst && !ended_ && holder_ == nullptr) {
    if (Control* first = NextTabStop(nullptr, false)) SetFocus(*first);
  }
  if (modal_ && !ended_ && toolkit_.activeDialog() == this) OnActivate();
}

int Dialog::DoModal() {
  modal_ = true;
  toolkit_.Activate(*this);
  struct Finish {
    Dialog& d;
    // Runs when DoModal returns or an exception leaves it, so the toolkit forgets the dialog and
    // the focus pointers are cleared either way.
    ~Finish() {
      d.toolkit_.Forget(d);
      d.modal_ = false;
      d.shown_ = false;
      d.created_ = false;
      d.holder_ = d.target_ = nullptr;
    }
  } finish{*this};
  Initialize();
  // A dialog ended inside OnInitDialog never enters the backend's modal loop; its result is still
  // returned.
  if (!ended_) {
    shown_ = true;
    toolkit_.backend().RunModal(*this);
  }
  return result_;
}

void Dialog::Create() {
  modal_ = false;
  Initialize();
}

void Dialog::Show() {
  shown_ = true;
  toolkit_.Activate(*this);
  toolkit_.backend().ShowWindow(*this);
}

void Dialog::Hide() {
  shown_ = false;
  toolkit_.backend().HideWindow(*this);
}

// Does not set destroying_, so the model keeps taking input until the window is gone.
void Dialog::Destroy() {
  toolkit_.Forget(*this);
  toolkit_.backend().DestroyWindow(*this);
  shown_ = false;
  created_ = false;
  holder_ = target_ = nullptr;
}

void Dialog::EndDialog(int result) {
  ended_ = true;
  result_ = result;
  // A modeless window is only hidden and stays created.
  if (modal_) {
    toolkit_.backend().EndModal(*this);
  } else {
    Hide();
  }
}

void Dialog::DestroyLater() {
  if (destroying_) return;
  // Both flags are set at once, so keys, clicks and scrolling are ignored from here on, and a
  // second call returns early.
  destroying_ = true;
  ended_ = true;
  Hide();
  toolkit_.Forget(*this);
  toolkit_.Post([this, alive = std::weak_ptr<bool>(alive_)] {
    const auto stillThere = alive.lock();
    // A deleted dialog fails the lock or reads false, so the task never touches this object.
    if (!stillThere || !*stillThere) return;
    Destroy();
    // Release comes last because a window the toolkit keeps is deleted then.
    toolkit_.Release(*this);
  });
}

void Dialog::SetScrollRange(int minimum, int maximum) {
  scrollMinimum_ = minimum;
  // A maximum below the minimum is raised to it: (10,5) gives the range 10..10. The observer hears
  // of it every time.
  scrollMaximum_ = std::max(minimum, maximum);
  scrollPosition_ = std::clamp(scrollPosition_, scrollMinimum_, scrollMaximum_);
  if (observer_) observer_->ScrollChanged();
}

void Dialog::SetScrollPosition(int position) {
  position = std::clamp(position, scrollMinimum_, scrollMaximum_);
  // Unlike SetScrollRange, this notifies only on a real change.
  if (position == scrollPosition_) return;
  scrollPosition_ = position;
  if (observer_) observer_->ScrollChanged();
}

void Dialog::ScrollBy(ScrollAction action, int thumbPosition) {
  if (destroying_) return;
  // Thumb asks for the thumb's position; every other action passes the current one, and without a
  // handler it does nothing.
  const int asked = action == ScrollAction::Thumb ? thumbPosition : scrollPosition_;
  if (scrollHandler_) {
    scrollHandler_(action, asked);
  } else if (action == ScrollAction::Thumb) {
    SetScrollPosition(asked);
  }
}

Rect Dialog::ScreenRectOf(const Control& c) const {
  Rect r = ToPixels(c.rect());
  // The default -1 coordinates count as 0. A control at (20,30) px in a window at (100,50)
  // scrolled by 10 shows at (120,70).
  r.x += std::max(0, windowRect_.x);
  r.y += std::max(0, windowRect_.y) - scrollPosition_;
  return r;
}

void Dialog::MoveWindow(Rect pixels) {
  windowRect_ = pixels;
  if (observer_) observer_->GeometryChanged();
}

}  // namespace ui
