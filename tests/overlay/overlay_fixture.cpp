/*
 * Builds a private overlay cache in a temporary folder and points the module loader at it. The
 * constructor fills the guest RAM of the two fixture functions, makes the gcc and tcc folders and
 * then calls the loader's setup; tests install modules after that and scan or load them. Guest RAM
 * is shared by all of this: a manifest takes its CRCs from it when the text is built, so code must
 * be in place first, and a later put_word makes an installed module stale.
 */
#include "tests/overlay/overlay_fixture.h"

#include "build/codegen_hash.h"
#include "core/bus/bus.h"
#include "core/checksum/checksum.h"

#include <cstdio>
#include <cstring>

namespace fs = std::filesystem;

namespace overlay_test {

void put_word(u32 offset, u32 word) { memcpy(memory_get_ram_ptr() + offset, &word, 4); }

void fill_code(u32 offset, u32 size, u32 seed) {
  // The low half counts up so that the words differ: with seed 0, offset 0x10 gets 0x24010010.
  for (u32 i = 0; i < size; i += 4) put_word(offset + i, 0x24010000u | ((i + seed) & 0xFFFFu)); // addiu at, zero, n
}

u32 ram_crc(u32 offset, u32 size) { return crc32_compute(memory_get_ram_ptr() + offset, size); }

std::string fixture_manifest(bool with_pair) {
  char text[256];
  snprintf(text, sizeof text, "%sF 80012000 %08X\nR 80012000 100\nF 80012100 %08X\nR 80012100 100\n",
           with_pair ? "P 1122334455667788\n" : "", ram_crc(0x12000, 0x100), ram_crc(0x12100, 0x100));
  return text;
}

CacheFixture::CacheFixture() {
  fill_code(0x12000, 0x200);
  for (const char *c : {"gcc", "tcc"}) {
    fs::create_directories(folder(c));
    // New folders follow the umask, and the scan refuses one that others can write in, so the
    // modes are set on each level below the temporary root.
    for (fs::path p = folder(c); p != dir_.path(); p = p.parent_path())
      fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  }
  overlay_modules_setup(dir_.path().c_str(), "GAME00001", kConfigHash);
}

fs::path CacheFixture::folder_for(const char *compiler, u32 config_hash) const {
  char tag[64];
  // This must spell the folder name just as the loader does, or the scan takes the folder for
  // another configuration's.
  snprintf(tag, sizeof tag, "cg%d_%08x_gc%08x_f0", (int)PSX_CODEGEN_VERSION, (unsigned)PSX_CODEGEN_HASH,
           (unsigned)config_hash);
  return dir_.path() / "GAME00001" / compiler / "linux-x64" / tag;
}

fs::path CacheFixture::folder(const char *compiler) const { return folder_for(compiler, kConfigHash); }

fs::path CacheFixture::install(const fs::path &folder, const char *module, const std::string &name,
                               const std::string &manifest) const {
  fs::create_directories(folder);
  const fs::path so = folder / (name + ".so");
  fs::copy_file(module, so, fs::copy_options::overwrite_existing);
  psx_test::write_file(folder / (name + ".ranges"), manifest);
  return so;
}

} // namespace overlay_test
