// Pictures compared pixel for pixel with the PNGs kept in
// tests/gpu/sw/golden/. To remake a golden after an intended change, run
// the test with PSX_UPDATE_GOLDEN=1 and look at the new PNG before keeping
// it (golden/README.md).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace psx_test {

// w x h pixels of 0xFFRRGGBB against golden/<name>.png. On a mismatch the
// actual picture is written beside the test's other output pictures.
::testing::AssertionResult matches_golden(const std::string &name, const uint32_t *argb, int w,
                                          int h);

} // namespace psx_test
