/*
 * Builds the main window's menu bar from the ids in MainMenuIds.h: Application holds add, modify,
 * delete, verify and exit, Utilities holds parameter, upload and file export, and Help holds help
 * topics and about.
 */
#include "mirsaclient/resources/MainMenuIds.h"

namespace mirsa {

std::vector<ui::MenuItem> MainMenu() {
  return {
      {"A&pplication",
       0,
       {{"&Add", ID_APPLICATION_ADD},
        {"&Modify", ID_APPLICATION_MODIFY},
        {"&Delete", ID_APPLICATION_DELETE},
        {"&Verify", ID_APPLICATION_VERIFY},
        {"E&xit", ID_APPLICATION_EXIT}}},
      {"&Utilities",
       0,
       {{"&Parameter", ID_UTILITIES_PARAMETER},
        {"&Upload", ID_UTILITIES_UPLOAD},
        {"File Export", ID_UTILITIES_FILE_EXPORT}}},
      {"&Help", 0, {{"&Help Topics", ID_HELP_FINDER}, {}, {"&About MIRSAClient...", ID_APP_ABOUT}}},
  };
}

}  // namespace mirsa
