/*
 * Compares a drawn picture with a stored PNG, or replaces that PNG when PSX_UPDATE_GOLDEN is on.
 * The switch is looked at first, so an update run does not read the old golden and passes once the
 * new one is copied. A comparison checks that the golden can be read, then its size, then its
 * pixels. Any mismatch ends in the same place, where the drawn picture is written and its path
 * added to the message.
 */
#include "tests/gpu/sw/sw_golden.h"

#include "platform/env/env.h"
#include "tests/support/png_dump.h"
#include "tests/support/test_env.h"

#include <stb_image.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>

namespace psx_test {

namespace {

PsxEnvCache s_update = PSX_ENV_CACHE_INIT;

std::filesystem::path golden_dir() {
  return psx_test::source_dir(__FILE__) / "golden";
}

::testing::AssertionResult update(const std::filesystem::path &golden, const std::string &name,
                                  const uint32_t *argb, int w, int h) {
  const std::filesystem::path made = write_png(name, argb, w, h, w);
  std::error_code ec;
  // An empty path means no PNG was made, so no copy is tried. With ec passed, copy_file returns
  // false instead of throwing, for instance when the golden folder does not exist.
  if (made.empty() || !std::filesystem::copy_file(
                          made, golden, std::filesystem::copy_options::overwrite_existing, ec))
    return ::testing::AssertionFailure() << "could not write " << golden;
  std::printf("golden rewritten: %s\n", golden.string().c_str());
  return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult matches_golden(const std::string &name, const uint32_t *argb, int w,
                                          int h) {
  const std::filesystem::path golden = golden_dir() / (name + ".png");
  if (psx_env_on_if_1(&s_update, "PSX_UPDATE_GOLDEN")) return update(golden, name, argb, w, h);

  int gw = 0, gh = 0, channels = 0;
  // Asking for 4 channels gives RGBA bytes even if the PNG has no alpha.
  const std::unique_ptr<stbi_uc, void (*)(void *)> px(
      stbi_load(golden.string().c_str(), &gw, &gh, &channels, 4), stbi_image_free);
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  if (!px) {
    result = ::testing::AssertionFailure()
             << "cannot read " << golden << ": " << stbi_failure_reason();
  } else if (gw != w || gh != h) {
    result = ::testing::AssertionFailure()
             << golden << " is " << gw << " x " << gh << ", the picture " << w << " x " << h;
  } else {
    long differ = 0;
    std::ostringstream first;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // One index serves both pictures, which needs the size check above.
        const stbi_uc *g = &px.get()[(size_t(y) * size_t(w) + size_t(x)) * 4];
        // Bytes 12 34 56 FF become 0xFF123456, the layout of argb; alpha counts in the comparison.
        const uint32_t want =
            uint32_t(g[3]) << 24 | uint32_t(g[0]) << 16 | uint32_t(g[1]) << 8 | uint32_t(g[2]);
        const uint32_t got = argb[size_t(y) * size_t(w) + size_t(x)];
        if (want == got) continue;
        if (differ++ == 0)
          first << std::hex << "first at (" << std::dec << x << ", " << y << "): golden 0x"
                << std::hex << want << ", drawn 0x" << got;
      }
    if (differ)
      result = ::testing::AssertionFailure()
               << differ << " pixels differ from " << golden << "; " << first.str();
  }
  if (!result) {
    const std::filesystem::path made = write_png(name, argb, w, h, w);
    if (!made.empty()) result << "; drawn picture: " << made.string();
  }
  return result;
}

} // namespace psx_test
