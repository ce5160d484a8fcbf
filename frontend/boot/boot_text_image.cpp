// The reference image of the game's text: the executable's bytes after its
// 2,048-byte header, which guest RAM must still hold for the translated
// game code to run natively.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "config/file_read.h"
#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "disc/image/boot_file.h"
#include "disc/image/image.h"
#include "frontend/boot/host_boot.h"
#include "platform/verbose/verbose.h"

namespace fs = std::filesystem;

// Both sources require more bytes than this, so a file of exactly 2,048 bytes, a header with no
// text, is refused.
static constexpr u32 kHeader = 2048;

// The bytes the guard reads; a later registration replaces them.
static u8 *s_text_copy = nullptr;

// The guard only covers main RAM: an image loaded elsewhere is not armed.
static bool register_copy(u32 load_address, const u8 *bytes, u32 size) {
  // The mask removes the segment bits, so 0x80010000 and 0xA0010000 both become offset 0x00010000
  // in main RAM.
  const u32 ram_offset = load_address & 0x1FFFFFFFu;
  if (ram_offset > PSX_RAM_MASK) return false;
  u8 *copy = static_cast<u8 *>(std::malloc(size));
  if (!copy) return false;
  std::memcpy(copy, bytes, size);
  // The new copy is registered before the old one is freed, so the guard never holds a pointer to
  // released memory. The copy has to stay allocated for as long as it is registered.
  dirty_ram_register_text_image(ram_offset, copy, size);
  std::free(s_text_copy);
  s_text_copy = copy;
  return true;
}

static bool from_local(const fs::path &exe_path, u32 load_address) {
  if (exe_path.empty()) return false;
  std::vector<u8> bytes;
  const VantrelixV4::FileRead read = VantrelixV4::read_whole_file(exe_path, kExeFileLimit, bytes);
  if (read.too_large) {
    std::fprintf(stderr, "vantrelix: %s is too large for a PS-X EXE; not used as the text image\n",
                 exe_path.string().c_str());
    return false;
  }
  if (!read.ok() || bytes.size() <= kHeader) return false;
  if (!register_copy(load_address, bytes.data() + kHeader, (u32)(bytes.size() - kHeader))) return false;
  plat_verbose("vantrelix: text image guard armed (0x%08X..0x%08X, local EXE)\n", load_address,
               load_address + (u32)(bytes.size() - kHeader));
  return true;
}

static bool from_disc(const fs::path &exe_path, u32 load_address, const fs::path &mount) {
  if (mount.empty()) return false;
  PS1::ISOReader iso;
  if (!iso.Open(mount.string())) return false;
  const std::string configured = exe_path.string();
  // Either kind of slash ends the folder part, so "game/MAIN.EXE" and "game\MAIN.EXE" both give
  // "MAIN.EXE", and a path without a slash is used whole.
  const size_t slash = configured.find_last_of("\\/");
  std::string name = slash == std::string::npos ? configured : configured.substr(slash + 1);
  PS1::ISOFileEntry entry;
  if (name.empty() || !iso.FindFile(name, entry)) {
    // When the configured name is not on the disc, the disc's own boot file is tried. If that is
    // missing too, name stays as it was and the lookup below fails, which leaves the guard
    // unarmed.
    const std::string cnf = iso_boot_file_name(iso);
    if (!cnf.empty() && iso.FindFile(cnf, entry)) name = cnf;
  }
  bool armed = false;
  if (!name.empty() && iso.FindFile(name, entry) && entry.size > kHeader) {
    // The size comes from the disc's directory, so it is held against the limit before a buffer of
    // that size is allocated.
    if (entry.size > kExeFileLimit) {
      std::fprintf(stderr, "vantrelix: disc file %s is %u bytes, too large for a PS-X EXE; not used as the text image\n",
                   name.c_str(), entry.size);
    } else {
      std::vector<u8> bytes(entry.size);
      const uint64_t got = iso.ReadFile(name, bytes.data(), bytes.size());
      // Only the bytes really read are registered. If 5,000 of 6,000 bytes arrive, the image
      // covers 5,000 - 2,048 = 2,952 bytes.
      if (got > kHeader && register_copy(load_address, bytes.data() + kHeader, (u32)(got - kHeader))) {
        plat_verbose("vantrelix: text image guard armed (0x%08X..0x%08X, disc %s)\n", load_address,
                     load_address + (u32)(got - kHeader), name.c_str());
        armed = true;
      }
    }
  }
  iso.Close();
  return armed;
}

bool boot_text_image_guard(const fs::path &exe_path, u32 load_address, const fs::path &mount) {
  // The local file wins, and the disc is opened only when that file gave no usable image.
  if (from_local(exe_path, load_address) || from_disc(exe_path, load_address, mount)) return true;
  plat_verbose("vantrelix: WARNING: text image guard NOT armed (no local EXE, no disc boot EXE) — "
               "native text dispatch will be conservative\n");
  return false;
}
