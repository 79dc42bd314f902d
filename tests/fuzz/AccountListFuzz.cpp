// The account list's reader and its cut-down: any list file loads without harm, every entry
// is found by its own look-ups, and the cut-down keeps exactly the member's lines.

#include <cstdint>
#include <fstream>
#include <string>

#include "tallisk/member/AccountList.h"
#include "tallisk/member/MemberSearch.h"
#include "tallisk/records/NumberText.h"
#include "tallisk/records/TextLines.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/Text.h"

namespace {

std::size_t LinesOfMember(std::string_view text, std::string_view memberId) {
  std::size_t n = 0;
  for (std::string_view line : tallisk::ListLines(text))
    if (!tallisk::IsBlankLine(line) && tallisk::LineOfMember(line, memberId)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::Require;
  fuzz_support::WithoutSync calls;
  platform::ScopedFileCalls installed(calls);
  const tallisk::ProgramFiles files{fuzz_support::ScratchDir()};
  std::ofstream(files.AccountList(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  tallisk::AccountList list;
  list.Load(files.AccountList());
  list.SetLoaded(true);
  for (std::size_t i = 0; i < list.entries().size(); ++i) {
    const tallisk::AccountEntry& e = list.entry(i);
    const auto found = list.FindTvpan(e.tvpan);
    Require(found && *found <= i, "an entry's TVPAN finds it or an earlier entry");
    Require(list.MemberKnown(e.memberId, e.memberId), "an entry's member is known");
    Require(list.TvpanOfBank(e.memberId.substr(0, 4), e.tvpan), "an entry's TVPAN is its bank's");
  }

  // The cut-down to the member of the first non-blank line.
  const auto text = tallisk::ReadFileText(files.AccountList());
  Require(text.has_value(), "the list reads");
  std::string memberId;
  for (std::string_view line : tallisk::ListLines(*text)) {
    if (tallisk::IsBlankLine(line)) continue;
    // Trimmed: a first field that ends in a lone CR (a line without "|") would lose that CR
    // in the text-mode round trip and then no longer match itself.
    memberId = ui::TrimWhitespace(line.substr(0, line.find('|')));
    break;
  }
  const std::size_t kept = LinesOfMember(*text, memberId);
  Require(tallisk::CutDownAccountList(files, memberId) == tallisk::CutDownResult::Done,
          "the cut-down is written");
  const auto after = tallisk::ReadFileText(files.AccountList());
  Require(after && LinesOfMember(*after, memberId) == kept, "the member's lines are kept");
  std::size_t nonBlank = 0;
  for (std::string_view line : tallisk::ListLines(*after)) nonBlank += !tallisk::IsBlankLine(line);
  Require(nonBlank == kept, "and no other line");
  return 0;
}
