// The entry form's own scroll position over 0..900 pixels, its scroll bar, and its keys.
#include <algorithm>

#include "mirsaclient/entry/ApplicationForm.h"
#include "mirsaclient/entry/DateBoxes.h"
#include "ui/AccessKeys.h"
#include "ui/DialogUnits.h"

namespace mirsa {
namespace {

// Scroll-into-view moves when a box's bottom edge is this close to the form's window edges.
constexpr int kScreenTopMargin = 50;
constexpr int kScreenBottomMargin = 570;

}  // namespace

void CApplicationForm::ScrollTo(int position) {
  scroll_ = position;
  SetScrollPosition(position);  // the scroll bar's thumb and the content, within 0..900
}

void CApplicationForm::OnVScroll(ui::ScrollAction action, int thumbPosition) {
  // A step is taken only from inside the range; the step itself is not shortened at the ends.
  switch (action) {
    case ui::ScrollAction::LineUp:
      if (scroll_ > 0) ScrollTo(scroll_ - kScrollLine);
      break;
    case ui::ScrollAction::LineDown:
      if (scroll_ < kScrollMax) ScrollTo(scroll_ + kScrollLine);
      break;
    case ui::ScrollAction::PageUp:
      if (scroll_ > 0) ScrollTo(scroll_ - kScrollPageUp);
      break;
    case ui::ScrollAction::PageDown:
      if (scroll_ < kScrollMax) ScrollTo(scroll_ + kScrollPageDown);
      break;
    case ui::ScrollAction::Thumb:
      ScrollTo(thumbPosition);
      break;
  }
}

void CApplicationForm::ScrollIntoView(int id, int step) {
  const int bottom = BoxBottomOnScreen(id);
  if (bottom <= kScreenTopMargin) ScrollTo(std::max(scroll_ - step, 0));
  if (bottom >= kScreenBottomMargin) ScrollTo(std::min(scroll_ + step, kScrollMax));
}

int CApplicationForm::BoxBottomOnScreen(int id) const {
  const ui::Rect& r = control(id).rect();
  return kFormTop + ui::ToPixels(r).y + ui::ToPixels(r).height - scroll_;
}

void CApplicationForm::ResetDateBox(int id) {
  mirsa::ResetDateBox(control(id));
}

// Escape is always swallowed; Enter only reaches the form while Enter is allowed (the user is
// typing an address). Page Down and Page Up scroll the whole form by 450. Alt and the marked
// letter of a button's caption press it, as in every dialog.
void CApplicationForm::OnKeyPreview(ui::Key& key) {
  if (key.alt && ui::HandleAccessKey(*this, key)) return;
  switch (key.code) {
    case ui::Key::kEscape:
      key.code = ui::Key::kNone;
      break;
    case ui::Key::kEnter:
      if (!enterAllowed_) key.code = ui::Key::kNone;
      break;
    case ui::Key::kPageDown:
      if (scroll_ >= kScrollMax)
        key.code = ui::Key::kNone;
      else
        ScrollTo(std::min(scroll_ + kScrollPageKey, kScrollMax));
      break;
    case ui::Key::kPageUp:
      if (scroll_ <= 0)
        key.code = ui::Key::kNone;
      else
        ScrollTo(std::max(scroll_ - kScrollPageKey, 0));
      break;
    default:
      break;
  }
}

}  // namespace mirsa
