/*
 * Implements the frame window's state changes and keyboard handling. Each setter stores its value
 * and, once ShowMaximized has set shown_, tells the backend through FrameChanged; Close and the
 * destructor both call CloseFrame. SetDialogBar routes the bar's push buttons to OnCommand, and
 * OnIdle enables them through IsCommandEnabled. PressKey tries the accelerators first, then Alt
 * with a menu's access key, then an item's access key in the menu recorded in openMenu_.
 */
#include "ui/FrameWindow.h"

#include <cctype>

#include "ui/AccessKeys.h"
#include "ui/Dialog.h"
#include "ui/Toolkit.h"

namespace ui {

FrameWindow::FrameWindow(Toolkit& toolkit, std::string caption)
    : toolkit_(toolkit), caption_(std::move(caption)) {}

namespace {

bool SameLetter(char a, int code) {
  // The check code < 256 keeps std::toupper within the values it accepts, and a zero character
  // never matches any key.
  return a != 0 && code < 256 && std::toupper(static_cast<unsigned char>(a)) == std::toupper(code);
}

}  // namespace

FrameWindow::~FrameWindow() {
  toolkit_.backend().CloseFrame(*this);
}

void FrameWindow::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  if (shown_) toolkit_.backend().FrameChanged(*this);
}

void FrameWindow::SetStatusPanes(std::vector<std::string> panes) {
  statusPanes_ = std::move(panes);
  if (shown_) toolkit_.backend().FrameChanged(*this);
}

void FrameWindow::SetMenu(std::vector<MenuItem> menu) {
  menu_ = std::move(menu);
  if (shown_) toolkit_.backend().FrameChanged(*this);
}

void FrameWindow::ShowMaximized() {
  maximized_ = true;
  shown_ = true;
  toolkit_.backend().ShowFrame(*this);
}

void FrameWindow::Close() {
  shown_ = false;
  toolkit_.backend().CloseFrame(*this);
}

}  // namespace ui

namespace ui {

void FrameWindow::SetDialogBar(Dialog* bar) {
  bar_ = bar;
  if (bar_) {
    for (const auto& c : bar_->controls()) {
      if (c->kind() != ControlKind::PushButton) continue;
      const int command = c->id();
      // The handler captures this, so the frame must outlive the bar's use of these handlers.
      bar_->On(command, Event::Click, [this, command] { OnCommand(command); });
    }
    if (!bar_->isCreated()) bar_->Create();
    // Runs command update at once, so the buttons' enabled state is right before the first idle
    // time.
    OnIdle();
  }
  if (shown_) toolkit_.backend().FrameChanged(*this);
}

void FrameWindow::ShowDialogBar(bool show) {
  barShown_ = show;
  if (shown_) toolkit_.backend().FrameChanged(*this);
}

void FrameWindow::OnIdle() {
  if (!bar_) return;
  for (const auto& c : bar_->controls())
    if (c->kind() == ControlKind::PushButton) c->SetEnabled(IsCommandEnabled(c->id()));
}

bool FrameWindow::PressKey(Key key) {
  for (const Accelerator& a : accelerators_) {
    if (a.key.code != key.code || a.key.shift != key.shift || a.key.ctrl != key.ctrl ||
        a.key.alt != key.alt)
      continue;
    // A matching accelerator takes the key even when its command is disabled; it just sends
    // nothing.
    if (IsCommandEnabled(a.command)) OnCommand(a.command);
    return true;
  }
  if (key.alt) {
    openMenu_ = -1;
    for (std::size_t i = 0; i < menu_.size(); ++i)
      if (SameLetter(AccessKeyOf(menu_[i].text), key.code)) openMenu_ = static_cast<int>(i);
    return openMenu_ >= 0;
  }
  if (openMenu_ < 0) return false;
  const std::vector<MenuItem>& items = menu_[static_cast<std::size_t>(openMenu_)].items;
  if (key.code == Key::kEscape) {
    openMenu_ = -1;
    return true;
  }
  for (const MenuItem& item : items) {
    if (!SameLetter(AccessKeyOf(item.text), key.code)) continue;
    openMenu_ = -1;
    if (IsCommandEnabled(item.command)) OnCommand(item.command);
    return true;
  }
  return true;  // an open menu takes every key
}

}  // namespace ui
