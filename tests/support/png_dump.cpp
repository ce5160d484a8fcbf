/*
 * Converts ARGB pixels to PNG files named after the running test, and compares drawn pixels with a
 * golden file. Every picture goes through write_png(), which takes its folder from output_dir()
 * and its name from picture_name(). The golden check uses it both for the replacement golden and
 * for the picture of a mismatch.
 */
#include "tests/support/png_dump.h"

#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace psx_test {

std::filesystem::path output_dir() {
  const char *env = std::getenv("PSX_TEST_OUTPUT_DIR");
  std::filesystem::path dir = (env && env[0]) ? std::filesystem::path(env)
                                              : std::filesystem::current_path() / "test_output";
  // With an error code the call does not throw; a folder that cannot be made shows up later as a
  // failed write.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

static std::string picture_name(const std::string &tag) {
  std::string name = "picture";
  // Outside a running test the info is null and the name stays "picture".
  if (const auto *info = ::testing::UnitTest::GetInstance()->current_test_info())
    name = std::string(info->test_suite_name()) + "." + info->name();
  name += "-" + tag + ".png";
  // A slash left in would be taken for a subfolder. Test "A/S.T/0" with tag "drawn" becomes
  // "A_S.T_0-drawn.png".
  for (char &c : name)
    if (c == '/' || c == '\\') c = '_'; // parameterised test names
  return name;
}

std::filesystem::path write_png(const std::string &tag, const uint32_t *argb, int w, int h,
                                int pitch) {
  // The pitch counts pixels, not bytes; one below w would make rows overlap.
  if (!argb || w <= 0 || h <= 0 || pitch < w) return {};
  std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t p = argb[size_t(y) * size_t(pitch) + size_t(x)];
      uint8_t *o = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      // PNG wants bytes in R, G, B, A order: 0xFF102030 becomes 10 20 30 FF.
      o[0] = uint8_t(p >> 16);
      o[1] = uint8_t(p >> 8);
      o[2] = uint8_t(p);
      o[3] = uint8_t(p >> 24);
    }
  const std::filesystem::path path = output_dir() / picture_name(tag);
  // The last argument is the row stride in bytes. The copy is packed, so it follows w and not the
  // source's pitch.
  if (!stbi_write_png(path.string().c_str(), w, h, 4, rgba.data(), w * 4)) return {};
  return path;
}

void write_png_if_failed(const std::string &tag, const uint32_t *argb, int w, int h, int pitch) {
  if (!::testing::Test::HasFailure()) return;
  const auto path = write_png(tag, argb, w, h, pitch);
  if (!path.empty()) std::printf("picture written to %s\n", path.string().c_str());
}

::testing::AssertionResult matches_golden_png(const std::filesystem::path &golden, const uint32_t *argb, int w,
                                          int h) {
  const char *update = std::getenv("PSX_UPDATE_GOLDEN");
  if (update && update[0] == '1') {
    const std::filesystem::path made = write_png("golden", argb, w, h, w);
    std::error_code ec;
    // The copy replaces an existing golden but does not create its folder.
    if (made.empty() ||
        !std::filesystem::copy_file(made, golden, std::filesystem::copy_options::overwrite_existing, ec))
      return ::testing::AssertionFailure() << "could not write " << golden;
    return ::testing::AssertionSuccess() << "rewrote " << golden;
  }
  int gw = 0, gh = 0, ch = 0;
  // Asking for four channels gives an opaque alpha to a golden stored without one, so the loop
  // below can step four bytes whatever the file holds.
  const std::unique_ptr<stbi_uc, void (*)(void *)> px(stbi_load(golden.string().c_str(), &gw, &gh, &ch, 4),
                                                      stbi_image_free);
  if (!px) return ::testing::AssertionFailure() << "cannot read " << golden;
  // Must come before the loop, which indexes both pictures by w * h.
  if (gw != w || gh != h) return ::testing::AssertionFailure() << golden << " has another size";
  long differ = 0;
  for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
    const stbi_uc *g = &px.get()[i * 4];
    // Packed back into the order of `argb`, alpha included, so a difference in alpha alone counts
    // as a differing pixel.
    const uint32_t want = uint32_t(g[3]) << 24 | uint32_t(g[0]) << 16 | uint32_t(g[1]) << 8 | uint32_t(g[2]);
    differ += want != argb[i];
  }
  if (!differ) return ::testing::AssertionSuccess();
  const std::filesystem::path made = write_png("drawn", argb, w, h, w);
  return ::testing::AssertionFailure() << differ << " pixels differ from " << golden
                                       << "; drawn picture: " << made.string();
}

} // namespace psx_test
