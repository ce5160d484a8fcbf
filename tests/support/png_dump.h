// Pictures a test produces, written as PNG so that a failed comparison can
// be looked at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace psx_test {

// $PSX_TEST_OUTPUT_DIR, else "test_output" in the working folder (the test's
// build folder under CTest); made when missing.
std::filesystem::path output_dir();

// Writes w x h pixels of 0xFFRRGGBB (rows `pitch` pixels apart) as
// "<suite>.<test>-<tag>.png" in output_dir(). Returns the path, or an empty
// path when nothing could be written.
std::filesystem::path write_png(const std::string &tag, const uint32_t *argb, int w, int h,
                                int pitch);

// The same, only when the running test has already failed.
void write_png_if_failed(const std::string &tag, const uint32_t *argb, int w, int h, int pitch);

// Compares w x h pixels (0xAARRGGBB, packed rows) with a golden PNG; with
// PSX_UPDATE_GOLDEN=1 rewrites the golden instead (look at it before keeping
// it). A mismatch writes the drawn picture beside the other test pictures.
::testing::AssertionResult matches_golden_png(const std::filesystem::path &golden, const uint32_t *argb, int w,
                                          int h);

} // namespace psx_test
