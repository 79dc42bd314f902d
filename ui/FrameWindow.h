#pragma once
// A program's main window: caption, menu, status bar panes, a docked dialog bar and a client
// area that the program draws (the view). Command update: the menu's commands are evaluated for
// availability whenever it is shown, the dialog bar's buttons whenever the frame is idle (the
// backend calls OnIdle when no event waits; the scripted driver after every step).
// Accelerators and the menu's access keys reach the frame through PressKey.

#include <string>
#include <string_view>
#include <vector>

#include "ui/Types.h"

namespace ui {

class Dialog;
class Toolkit;

// What the view draws on.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void Fill(Color color) = 0;
  virtual void DrawPicture(const Picture& picture, Point topLeft) = 0;
};

// A key that sends a command to the frame (F1: help).
struct Accelerator {
  Key key;
  int command = 0;
};

struct MenuItem {
  std::string text;  // "&" marks the access key; empty for a separator
  int command = 0;
  std::vector<MenuItem> items;  // a pop-up menu's items
};

class FrameWindow {
 public:
  FrameWindow(Toolkit& toolkit, std::string caption);
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;
  virtual ~FrameWindow();

  Toolkit& toolkit() const { return toolkit_; }
  const std::string& caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  const std::vector<std::string>& statusPanes() const { return statusPanes_; }
  void SetStatusPanes(std::vector<std::string> panes);
  const std::vector<MenuItem>& menu() const { return menu_; }
  void SetMenu(std::vector<MenuItem> menu);
  bool maximized() const { return maximized_; }
  bool shown() const { return shown_; }

  // The dialog bar docked at the top (not owned; it must outlive its use here). Its push buttons
  // send their ids as commands to OnCommand and are enabled by IsCommandEnabled when idle.
  void SetDialogBar(Dialog* bar);
  Dialog* dialogBar() const { return bar_; }
  void ShowDialogBar(bool show);
  bool dialogBarShown() const { return barShown_ && bar_ != nullptr; }

  void SetAccelerators(std::vector<Accelerator> accelerators) {
    accelerators_ = std::move(accelerators);
  }
  // A key pressed while the frame is the active window: an accelerator sends its command (when
  // enabled); Alt and a letter opens the menu whose caption marks it, and the letter marked in
  // one of its items then chooses that item. Answers whether the frame took the key.
  bool PressKey(Key key);
  int openMenu() const { return openMenu_; }  // index into menu(); -1: none

  // Command update of the bar's buttons (the framework's idle time).
  virtual void OnIdle();

  void ShowMaximized();
  // Closes the window for good: the program's main window closing ends the process.
  void Close();

  // From the renderer (or a test): paint the client area of the given size.
  void Paint(Canvas& canvas, Size client) { OnPaint(canvas, client); }
  // The close box or Alt+F4.
  void RequestClose() { OnCloseRequest(); }
  virtual bool IsCommandEnabled(int command) const {
    (void)command;
    return true;
  }
  virtual void OnCommand(int command) { (void)command; }

 protected:
  virtual void OnPaint(Canvas& canvas, Size client) = 0;
  virtual void OnCloseRequest() {}

 private:
  Toolkit& toolkit_;
  std::string caption_;
  std::vector<std::string> statusPanes_;
  std::vector<MenuItem> menu_;
  bool maximized_ = false;
  bool shown_ = false;
  Dialog* bar_ = nullptr;
  bool barShown_ = false;
  std::vector<Accelerator> accelerators_;
  int openMenu_ = -1;
};

}  // namespace ui
