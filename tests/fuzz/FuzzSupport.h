#pragma once
// What the fuzz targets share: a scratch folder of the process for the readers that take a
// file, and a check that ends the run loudly when a property fails (libFuzzer then keeps the
// input that broke it).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/FileCalls.h"

namespace fuzz_support {

// File calls that skip the syncs to disk: a run writes files thousands of times, and needs no
// durability. Install it for the span of one input.
class WithoutSync : public platform::FileCalls {
 public:
  int Fsync(int) override { return 0; }
};

// A folder of this process below the temporary directory, removed when the process ends.
inline const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path dir = [] {
    std::random_device rd;
    auto path = std::filesystem::temp_directory_path() /
                ("talvo-fuzz-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
    return path;
  }();
  static const int cleanup = std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  });
  (void)cleanup;
  return dir;
}

inline void Require(bool property, const char* what) {
  if (property) return;
  std::fprintf(stderr, "property failed: %s\n", what);
  std::abort();
}

inline std::string_view AsText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz_support
