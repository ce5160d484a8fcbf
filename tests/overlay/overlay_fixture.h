// A temporary overlay cache with this build's folders, guest code placed in
// RAM and fixture modules installed under module names.
#pragma once

#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"
#include "tests/support/test_env.h"

#include <filesystem>
#include <string>

namespace overlay_test {

constexpr u32 kConfigHash = 0x00C0FFEEu;
constexpr u64 kPairId = 0x1122334455667788ull;

// Fills [offset, offset + size) of guest RAM with plain ALU words.
void fill_code(u32 offset, u32 size, u32 seed = 0);
// The CRC-32 of guest RAM bytes.
u32 ram_crc(u32 offset, u32 size);
void put_word(u32 offset, u32 word);

// The two-function manifest of the fixture modules, with CRCs of RAM now.
std::string fixture_manifest(bool with_pair = true);

class CacheFixture {
 public:
  CacheFixture();
  std::filesystem::path folder(const char *compiler) const;
  std::filesystem::path folder_for(const char *compiler, u32 config_hash) const;
  // Copies the module to NAME.so in the folder and writes NAME.ranges.
  std::filesystem::path install(const std::filesystem::path &folder, const char *module, const std::string &name,
                                const std::string &manifest) const;
  const std::filesystem::path &root() const { return dir_.path(); }

 private:
  psx_test::TempDir dir_;
};

} // namespace overlay_test
