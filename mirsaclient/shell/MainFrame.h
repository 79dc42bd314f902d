#pragma once
// The main window: the frame CMainFrame around the view CMIRSAClientView, which shows only a
// picture on a grey field. The first paint of the view runs the start-up sequence. The frame
// offers menu 128 by role, docks the record navigation bar, and opens the one application
// form (FormLaunch.cpp) and the utility dialogs.

#include <functional>
#include <memory>
#include <vector>

#include "mirsaclient/resources/Strings.h"
#include "ui/FrameWindow.h"

namespace mirsa {

class CApplicationForm;
class CRecordNavBar;

inline constexpr ui::Color kViewBackground = ui::Rgb(100, 100, 100);
inline constexpr const char* kDocumentTitle = "Korvex";
inline constexpr int IDR_MAINFRAME_ICON = 147;
inline constexpr const char* kHelpFileName = "MIRSAKORVEXHELP.CHM";

class CMIRSAClientView {
 public:
  // `startUp` runs once, after the first paint.
  CMIRSAClientView(ui::Toolkit& toolkit, std::function<void()> startUp);
  void OnDraw(ui::Canvas& canvas, ui::Size client);
  // Where the picture's top-left corner goes: centred, each division rounding toward zero.
  static ui::Point PictureOrigin(ui::Size client);

 private:
  ui::Toolkit& toolkit_;
  std::function<void()> startUp_;
  bool firstPaint_ = true;
};

class CMainFrame : public ui::FrameWindow {
 public:
  CMainFrame(ui::Toolkit& toolkit, std::function<void()> startUp);
  ~CMainFrame() override;
  CMIRSAClientView& view() { return view_; }
  CRecordNavBar& navBar() { return *navBar_; }

  // Availability by role and the four flags, asked whenever the menu is shown.
  bool IsCommandEnabled(int command) const override;
  void OnCommand(int command) override;
  // The navigation bar's buttons, passed to the open form.
  void OnBarCommand(int id);
  // A click in context-help mode (after Shift+F1): on the view, or on a menu command or a bar
  // button (OnCommand), it ends in the help routine instead.
  void OnContextHelpClick();
  bool contextHelpMode() const { return contextHelpMode_; }

 protected:
  void OnPaint(ui::Canvas& canvas, ui::Size client) override { view_.OnDraw(canvas, client); }
  void OnCloseRequest() override;

 private:
  // FormLaunch.cpp
  void LaunchForm(char mode);
  // The utility commands.
  void OnParameter();
  void OnUpload();
  void OnFileExport();
  void OnAbout();
  void OnHelp();

  CMIRSAClientView view_;
  std::unique_ptr<CRecordNavBar> navBar_;
  int helpRequests_ = 0;
  bool contextHelpMode_ = false;
};

}  // namespace mirsa
