// The districts file's reader: any text gives one state a line up to "END", and the districts
// of every state found are the pieces of its lines.

#include <cstdint>
#include <string>

#include "mirsaclient/entry/Districts.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::Require;
  const std::string_view text = fuzz_support::AsText(data, size);
  const auto states = mirsa::StatesIn(text);
  std::size_t linesBeforeEnd = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t lf = rest.find('\n');
    if (rest.substr(0, lf) == "END") break;
    ++linesBeforeEnd;
    rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
  }
  Require(states.size() == linesBeforeEnd, "one state a line before END");
  for (std::string_view state : states) {
    Require(state.find('|') == std::string_view::npos, "a state holds no bar");
    if (state.empty()) continue;
    const auto districts = mirsa::DistrictsIn(text, state);
    Require(!districts.empty(), "a state with a bar has at least one district");
    for (std::string_view d : districts) Require(d.find('|') == std::string_view::npos, "no bar");
  }
  return 0;
}
