#pragma once
// CApplicationForm, dialog 131: the one modeless window in which applications are added,
// modified, deleted and verified. It works on the new-applications list (RecordStore), which
// writes every stored change through to the record files at once.
//
// The form's operations live in several files: ApplicationForm.cpp (its life, Save, Clear and
// Close), FormEditing.cpp (clearing, enabling, the group switches), FormScrolling.cpp (its
// scroll position and keys) and RecordNavigation.cpp (the record buttons and Find).

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "mirsaclient/entry/RecordLayout.h"
#include "mirsaclient/entry/RecordStore.h"
#include "mirsaclient/entry/checks/EntryFormView.h"
#include "ui/Dialog.h"
#include "ui/MessageBox.h"

namespace mirsa {

class CRecordNavBar;

// The Save button's captions; in Modify and Verify modes the caption is also the edit state.
inline constexpr const char* kCaptionSave = "&Save";
inline constexpr const char* kCaptionModify = "&Modify";
inline constexpr const char* kCaptionDelete = "&Delete";
inline constexpr const char* kCaptionVerify = "&Verify";
inline constexpr const char* kCaptionCancel = "&Cancel";
inline constexpr const char* kCaptionClear = "&Clear";

// Where the form stands on the screen and how far its content scrolls, in pixels.
inline constexpr int kFormLeft = 45;
inline constexpr int kFormTop = 70;
inline constexpr int kFormHeight = 500;
inline constexpr int kScrollMax = 900;
inline constexpr int kScrollLine = 30;
inline constexpr int kScrollPageUp = 100;
inline constexpr int kScrollPageDown = 300;
inline constexpr int kScrollPageKey = 450;

class CApplicationForm : public ui::Dialog, public EntryFormView {
 public:
  CApplicationForm(ui::Toolkit& toolkit, CRecordNavBar& bar,
                   RecordStore::Writer writer = WriteRecordFile);
  ~CApplicationForm() override;

  // Opens a mode ("A", "M", "D", "C"); false, after its message, when the form could not stay
  // open (it has then set the availability flags back, hidden the bar and destroyed itself).
  bool OpenInMode(char mode);
  char mode() const { return mode_; }
  // Modify and Verify: the record is being edited (Save reads "&Save").
  bool editing() const;
  std::size_t currentIndex() const { return index_; }
  const RecordStore& records() const { return store_; }
  bool enterAllowed() const { return enterAllowed_; }
  const RecordFormState& recordState() const { return state_; }

  // The close procedure: hides the bar, makes the commands available, writes the list, and
  // ends the form (destroyed once the current event has been handled).
  void CloseProcedure();

  // Record navigation and Find, also called from the navigation bar.
  void First();
  void Previous();
  void Next();
  void Last();
  void Find(std::string_view text);
  // Runs the find dialog over the form (not in Add mode).
  void RunFindDialog();

  // The scroll bar's events: lines of 30, pages of 100 up and 300 down, the thumb.
  void OnVScroll(ui::ScrollAction action, int thumbPosition = 0);

  // EntryFormView.
  ui::Dialog& dialog() override { return *this; }
  // The form's own position: a step is not shortened at the ends, so it may pass 900 by less
  // than a step; the window's content shows it within 0..900.
  int scrollPosition() const override { return scroll_; }
  void ScrollTo(int position) override;
  void ScrollIntoView(int id, int step) override;
  int BoxBottomOnScreen(int id) const override;
  void ResetDateBox(int id) override;
  bool facilityBoth() const override { return state_.facility.both; }

 protected:
  bool OnInitDialog() override;
  void OnClose() override;  // the window manager's close: the close procedure, no question

 private:
  // ApplicationForm.cpp
  void RouteEvents();
  void Abandon();
  void OnSave();
  void OnClear();
  void OnCloseButton();
  bool StateChosen();
  bool Validate();
  void SaveNew();
  void SaveEdit();
  void DeleteShown();
  void VerifyShown();
  void CancelEdit();
  void ShowCounter(bool onForm, bool onBar);

  // FormEditing.cpp
  bool ClearForm();
  void DisableAllBoxes();
  void EnableForEditing();
  void StartEditing();
  void ShowLine(std::size_t i);
  void ShowLineDisabled(std::size_t i);
  void OtherPromotersByConstitution();
  void OnNewUnit();
  void OnTermCredit();
  void OnWorkingCapital();
  void OnBothFacilities();
  void OnConstitutionChanged();
  bool Ask(const char* text, const char* caption, ui::Icon icon);

  // FormScrolling.cpp
  void OnKeyPreview(ui::Key& key);

  // RecordNavigation.cpp
  bool StartMove();
  void EnableRecordButtons(std::initializer_list<int> ids, bool enable);

  CRecordNavBar& bar_;
  RecordStore store_;
  RecordFileLoad load_;
  RecordFormState state_;
  char mode_ = kModeAdd;
  std::size_t index_ = 0;
  int scroll_ = 0;
  bool enterAllowed_ = false;
  int ownChanges_ = 0;  // the form itself is changing its boxes
  bool isClosed_ = false;
};

// The checked line of a stored new record: the maker's id, the checker's id, then fields 1 to
// 44 of the stored line, in upper case.
std::string CheckedLineFor(std::string_view storedLine, std::string_view checkerId);

// Field 2 of a record line, the bank reference number (the text between the second and the
// third "|").
std::string_view BankReferenceOf(std::string_view line);

}  // namespace mirsa
