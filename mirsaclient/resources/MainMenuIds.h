#pragma once
// Menu 128 of the main window, its command ids, and the frame's help commands.

#include <vector>

#include "ui/FrameWindow.h"

namespace mirsa {

inline constexpr int IDR_MAINFRAME = 128;

inline constexpr int ID_APPLICATION_ADD = 32771;
inline constexpr int ID_APPLICATION_MODIFY = 32772;
inline constexpr int ID_APPLICATION_DELETE = 32773;
inline constexpr int ID_APPLICATION_VERIFY = 32774;
inline constexpr int ID_APPLICATION_EXIT = 32775;
inline constexpr int ID_UTILITIES_PARAMETER = 32776;
inline constexpr int ID_UTILITIES_UPLOAD = 32778;
inline constexpr int ID_UTILITIES_FILE_EXPORT = 32780;
inline constexpr int ID_HELP_FINDER = 57667;  // "&Help Topics"
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_HELP = 57670;          // F1
inline constexpr int ID_CONTEXT_HELP = 57669;  // Shift+F1

std::vector<ui::MenuItem> MainMenu();

}  // namespace mirsa
