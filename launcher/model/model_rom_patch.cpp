#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "launcher/binds/binds_text.h"
#include "launcher/hashes/hashes.h"
#include "launcher/model/model.h"
#include "launcher/model/model_text.h"
#include "launcher/patch/patch.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/text/text.h"

namespace {
void clear_patched(LauncherModel *m) { m->patched_path[0] = m->patched_sha1[0] = 0; }

bool fail(LauncherModel *m, const char *message) {
  psx_copy_text(m->patch_message, sizeof m->patch_message, message);
  return false;
}

std::string sha1_hex_of(const unsigned char *data, size_t len) {
  unsigned char digest[20];
  char hex[41];
  vorlinui_sha1_compute(data, len, digest);
  vorlinui_sha1_hex(digest, hex);
  return hex;
}
} // namespace

const char *lm_path_extension(const char *path) {
  if (!path) return ".rom";
  const char *name = path;
  for (const char *p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  const char *dot = std::strrchr(name, '.');
  return dot && std::strlen(dot) < 13 ? dot : ".rom";
}

void launcher_model_set_rom_patch(LauncherModel *m, const char *path) {
  if (!m || !m->host.rom_patch_offered) return;
  psx_copy_text(m->settings.rom_patch_path, sizeof m->settings.rom_patch_path, path);
  m->settings.rom_patch_enabled = m->settings.rom_patch_path[0] != 0;
  clear_patched(m);
  m->patch_message[0] = 0;
}

void launcher_model_clear_rom_patch(LauncherModel *m) {
  if (!m) return;
  VorlinLauncherCSettings &s = m->settings;
  s.rom_patch_enabled = 0;
  s.rom_patch_path[0] = s.rom_patch_source[0] = s.rom_patch_sha1[0] = s.rom_patch_crc[0] = 0;
  clear_patched(m);
  m->patch_message[0] = 0;
}

void launcher_model_toggle_rom_patch(LauncherModel *m) {
  if (!m || !m->host.rom_patch_offered) return;
  if (!m->settings.rom_patch_path[0]) {
    m->settings.rom_patch_enabled = 0;
    psx_copy_text(m->patch_message, sizeof m->patch_message, "Select a patch file first.");
    return;
  }
  m->settings.rom_patch_enabled = lm_flip(m->settings.rom_patch_enabled);
  clear_patched(m);
}

int launcher_model_prepare_rom_patch(LauncherModel *m) {
  if (!m) return 0;
  VorlinLauncherCSettings &s = m->settings;
  if (!m->host.rom_patch_offered || !s.rom_patch_enabled) {
    clear_patched(m);
    s.rom_patch_sha1[0] = s.rom_patch_crc[0] = 0;
    psx_copy_text(s.rom_patch_source, sizeof s.rom_patch_source, m->rom_path);
    return 1;
  }
  if (!launcher_model_rom_verified(m) || !m->rom_sha1_hex[0])
    return fail(m, "The source ROM must verify before applying a patch.");
  const char *cache_dir = m->host.rom_patch_aux[1];
  if (!s.rom_patch_path[0] || !cache_dir || !*cache_dir)
    return fail(m, "Patch file or cache directory is unavailable.");
  std::string rom, patch;
  if (!launcher_binds_text::read_file(m->rom_path, rom) || !launcher_binds_text::read_file(s.rom_patch_path, patch))
    return fail(m, "Could not read the source ROM or patch file.");
  const auto bytes = [](const std::string &b) { return reinterpret_cast<const unsigned char *>(b.data()); };
  unsigned char *out = nullptr;
  size_t out_len = 0;
  const bool applied = rom_patch_apply(bytes(rom), rom.size(), bytes(patch), patch.size(), &out, &out_len) != 0;
  const std::string patch_sha1 = sha1_hex_of(bytes(patch), patch.size());
  if (!applied) return fail(m, "Patch rejected: wrong source, invalid data, or checksum failure.");
  const std::string result_sha1 = sha1_hex_of(out, out_len);
  const char *expected = m->host.rom_patch_aux[2];
  if (expected && *expected && !lps_streq_ci(expected, result_sha1.c_str())) {
    std::free(out);
    return fail(m, "This executable was built for a different patch release.");
  }
  std::snprintf(s.rom_patch_crc, sizeof s.rom_patch_crc, "%08x", vorlinui_crc32_compute(out, out_len));
  const size_t dir_len = std::strlen(cache_dir);
  const bool has_sep = cache_dir[dir_len - 1] == '/' || cache_dir[dir_len - 1] == '\\';
  const std::string cache = std::string(cache_dir) + (has_sep ? "" : "/") + m->rom_sha1_hex + "-" +
                            patch_sha1 + lm_path_extension(m->rom_path);
  if (cache.size() >= 512) {
    std::free(out);
    return fail(m, "The patched-ROM cache path is too long.");
  }
  // The cache file appears whole or not at all.
  const int wrote = plat_write_file_atomic(cache.c_str(), out, out_len, nullptr, 0);
  std::free(out);
  if (wrote != 0) return fail(m, "Could not write the patched-ROM cache.");
  psx_copy_text(m->patched_path, sizeof m->patched_path, cache.c_str());
  psx_copy_text(m->patched_sha1, sizeof m->patched_sha1, result_sha1.c_str());
  psx_copy_text(s.rom_patch_sha1, sizeof s.rom_patch_sha1, result_sha1.c_str());
  psx_copy_text(s.rom_patch_source, sizeof s.rom_patch_source, m->rom_path);
  psx_copy_text(m->patch_message, sizeof m->patch_message, "Patch prepared and checksum-verified.");
  return 1;
}
