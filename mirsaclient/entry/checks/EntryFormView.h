#pragma once
// What the field checks and the save-time validation need of the application form they check:
// its boxes, and its own scrolling and date-box services. `CApplicationForm` implements it;
// tests may stand a small form of their own in its place.

namespace ui {
class Dialog;
}

namespace mirsa {

class EntryFormView {
 public:
  virtual ~EntryFormView() = default;

  // The form's boxes (dialog 131).
  virtual ui::Dialog& dialog() = 0;

  // The form's scroll position over 0..900, in pixels of its content.
  virtual int scrollPosition() const = 0;
  virtual void ScrollTo(int position) = 0;
  // Scroll-into-view of a box with a step (0 or 450): up when its bottom edge is at screen y 50
  // or above, down when at 570 or below, never past 0 or 900.
  virtual void ScrollIntoView(int id, int step) = 0;
  // The screen y of a box's bottom edge at the current scroll position.
  virtual int BoxBottomOnScreen(int id) const = 0;

  // Resets a date box to "__/__/____".
  virtual void ResetDateBox(int id) = 0;
  // The Both flag of the form's facility memory.
  virtual bool facilityBoth() const = 0;
};

}  // namespace mirsa
