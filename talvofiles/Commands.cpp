/*
 * Runs the support command's three commands and maps each outcome to an exit status. RunTalvoFiles
 * checks the argument count and form, then hands over to Check, Decode or Encode. Any other
 * command line prints the usage to the error stream. Check writes every finding before choosing
 * its status. Decode and Encode use the client's stored-file reader and writer.
 */
#include "talvofiles/Commands.h"

#include <filesystem>
#include <system_error>

#include "mirsaclient/shell/FileScrambler.h"
#include "platform/TextMode.h"
#include "talvofiles/CalculatorFolderCheck.h"
#include "talvofiles/ClientFolderCheck.h"

namespace talvofiles {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUsage =
    "usage: talvo-files check [FOLDER]          check the client's files below FOLDER (default .)\n"
    "       talvo-files check --tallisk FOLDER  check the calculator's files in FOLDER\n"
    "       talvo-files decode FILE             print the plain text of a stored client file\n"
    "       talvo-files encode PLAIN OUT        write PLAIN in stored form to the new file OUT\n"
    "       talvo-files --help\n"
    "check prints one line a finding (file:line: what is wrong) and exits 0 when all is well,\n"
    "1 when something is wrong, 2 when the folder cannot be read. Nothing is ever changed.\n";

int Check(const std::vector<std::string_view>& args, std::ostream& out) {
  // Accepted forms are "check", "check FOLDER" and "check --tallisk FOLDER"; the first checks the
  // current folder.
  const bool calculator = args.size() == 3 && args[1] == "--tallisk";
  const fs::path folder = calculator         ? fs::path(args[2])
                          : args.size() == 2 ? fs::path(args[1])
                                             : ".";
  Findings findings;
  const bool readable =
      calculator ? CheckCalculatorFolder(folder, findings) : CheckClientFolder(folder, findings);
  // Findings are printed even when the folder was unreadable, so the reason is shown with status
  // 2.
  for (const Finding& f : findings.list()) out << f << '\n';
  if (!readable) return kCannotRead;
  if (findings.empty()) {
    out << folder.string() << ": all is well\n";
    return kAllWell;
  }
  return kSomethingWrong;
}

int Decode(const fs::path& file, std::ostream& out, std::ostream& err) {
  const auto stored = mirsa::ReadStoredFile(file);
  if (!stored) {
    err << "talvo-files: " << file.string() << ": cannot be read\n";
    return kCannotRead;
  }
  // The warning goes to the error stream, so the output stream carries only the file's text and
  // can be redirected.
  err << "talvo-files: what follows is plain text, passwords included: do not keep it in a file\n";
  out << *stored;
  return kAllWell;
}

int Encode(const fs::path& plainFile, const fs::path& target, std::ostream& err) {
  std::error_code ec;
  // An error while checking the target also refuses, so an existing file is never overwritten.
  if (fs::exists(target, ec) || ec) {
    err << "talvo-files: " << target.string() << ": exists; name a new file\n";
    return kSomethingWrong;
  }
  const auto plain = platform::ReadTextFile(plainFile);
  if (!plain) {
    err << "talvo-files: " << plainFile.string() << ": cannot be read\n";
    return kCannotRead;
  }
  if (!mirsa::WriteStoredFile(target, *plain)) {
    err << "talvo-files: " << target.string()
        << ": not written (a folder that cannot be written, or text the client could not read "
           "back whole)\n";
    return kSomethingWrong;
  }
  return kAllWell;
}

}  // namespace

int RunTalvoFiles(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
  // Help is given only when it is the sole argument.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return kAllWell;
  }
  if (!args.empty() && args[0] == "check" && args.size() <= 3 &&
      (args.size() != 3 || args[1] == "--tallisk"))
    return Check(args, out);
  if (args.size() == 2 && args[0] == "decode") return Decode(args[1], out, err);
  if (args.size() == 3 && args[0] == "encode") return Encode(args[1], args[2], err);
  err << kUsage;
  // A bad command line exits with 2, the same status as an unreadable folder.
  return kCannotRead;
}

}  // namespace talvofiles
