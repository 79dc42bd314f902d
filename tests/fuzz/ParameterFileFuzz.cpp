// The parameter file's reader: stored bytes of any kind are decoded and split without harm;
// a parameter set whose line reads back whole is read back as it was written.

#include <cstdint>
#include <string>

#include "mirsaclient/shell/FileScrambler.h"
#include "mirsaclient/shell/ParameterFile.h"
#include "platform/TextMode.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::Require;
  const std::string_view input = fuzz_support::AsText(data, size);

  // As stored bytes: what the login reads.
  const std::string plain = mirsa::PlainForm(input);
  Require(plain.find(platform::kEndOfFileByte) == std::string::npos, "no end byte in plain text");
  const mirsa::ParameterSet read = mirsa::SplitParameterLine(platform::FirstLine(plain));

  // As plain text: the 22 fields the dialog would save, without the breaks and bars that the
  // boxes refuse (the last field keeps its bars: it is the rest of the line).
  mirsa::ParameterSet set = mirsa::SplitParameterLine(platform::FirstLine(input));
  for (int f = 0; f < mirsa::kParameterFieldCount; ++f) {
    std::string& field = set.fields[f];
    std::erase(field, '\n');
    if (f + 1 < mirsa::kParameterFieldCount) std::erase(field, '|');
  }
  const std::string line = mirsa::JoinParameterFields(set);
  if (mirsa::ReadsBackWhole(line)) {
    const std::string back = mirsa::PlainForm(mirsa::StoredForm(line));
    Require(back == line, "a written line reads back whole");
    Require(mirsa::SplitParameterLine(platform::FirstLine(back)) == set,
            "a written parameter set reads back as it was");
  }
  (void)read;
  return 0;
}
