// The text validators: any text is judged without harm, and the judgements agree with each
// other (digits are an amount, a rate is an amount, a date is ten characters).

#include <algorithm>
#include <cstdint>

#include "mirsaclient/entry/TextValidators.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::Require;
  if (size == 0) return 0;
  const int earlyDatesAllowed = data[0] & 1;
  const std::string_view text = fuzz_support::AsText(data + 1, size - 1);
  Require(mirsa::CountChar(text, '|') == std::count(text.begin(), text.end(), '|'), "count");
  const bool digits = mirsa::IsDigits(text);
  const bool amount = mirsa::IsAmount(text);
  const bool rate = mirsa::IsRate(text);
  Require(!digits || amount, "digits are an amount");
  Require(!rate || amount, "a rate is an amount");
  const bool date = mirsa::IsDate(text, earlyDatesAllowed);
  Require(!date || text.empty() || text.size() == 10, "a date is ten characters");
  mirsa::ResetDateCheckState();
  return 0;
}
