#!/usr/bin/env bash
# Builds and runs every test in the three configurations of CMakePresets.json: the full build
# with warnings as errors, the same under AddressSanitizer and UndefinedBehaviorSanitizer, and
# the build without Qt. ccache (when installed) keeps rebuilds short.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
for preset in test sanitize noqt; do
  echo "== $preset"
  cmake --workflow --preset "$preset"
done
