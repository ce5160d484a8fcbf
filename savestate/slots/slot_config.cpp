// The slot configuration: root, BIOS token, the game's entry pc and the
// slot folder they make.
#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <system_error>

#include "platform/atomic_file/atomic_file.h"
#include "platform/text/text.h"
#include "savestate/slots/slots.h"
#include "savestate/slots/slot_parts.h"

#define DIR_BYTES 512u

static bool s_configured = false;
static u32 s_bios_checksum = 0;
static u32 s_entry_pc = 0;
static char s_root[DIR_BYTES];
static char s_bios_token[32];
static u32 s_reduzere_wordsum = 0;
static char s_dir[DIR_BYTES];

static bool is_separator(char c) { return c == '/' || c == '\\'; }

extern "C" void ensure_dir(const char *path) {
  if (!path || !path[0]) return;
  char p[DIR_BYTES];
  psx_copy_text(p, sizeof p, path);
  // A leading backslash is a name, as the folder the slots live in has it.
  for (char *c = p + 1; *c; ++c)
    if (is_separator(*c)) *c = '/';
  // Another user's folder on the way is named by the call; the slot writes
  // that follow are refused the same way.
  plat_make_folders(p, nullptr, 0);
}

extern "C" void savestate_configure(const char *root, u32 bios_checksum, u32 entry_pc, const char *bios_token,
                                    u32 reduzere_wordsum) {
  s_bios_checksum = bios_checksum;
  s_entry_pc = entry_pc;
  s_configured = true;
  if (!root || !root[0]) {
    s_dir[0] = '\0';
    return;
  }
  if (!bios_token || !bios_token[0]) {
    psx_copy_text(s_dir, sizeof s_dir, root);
    ensure_dir(s_dir);
    return;
  }
  psx_copy_text(s_root, sizeof s_root, root);
  for (size_t n = strlen(s_root); n > 1 && is_separator(s_root[n - 1]);) s_root[--n] = '\0';
  psx_copy_text(s_bios_token, sizeof s_bios_token, bios_token);
  s_reduzere_wordsum = reduzere_wordsum;
  char marker[SAVESTATE_PATH_BYTES];
  snprintf(marker, sizeof marker, "%s/%s", s_root, SAVESTATE_MIGRATION_MARKER);
  std::error_code ec;
  if (!std::filesystem::exists(marker, ec)) savestate_migrate_root(s_root, s_reduzere_wordsum);
  char dir[SAVESTATE_PATH_BYTES];
  const int need = snprintf(dir, sizeof dir, "%s/%s", s_root, s_bios_token);
  psx_copy_text(s_dir, sizeof s_dir, need >= 0 && (size_t)need < DIR_BYTES ? dir : s_root);
  ensure_dir(s_dir);
}

extern "C" int savestate_configured(void) { return s_configured ? 1 : 0; }
extern "C" const char *savestate_dir(void) { return s_dir; }
extern "C" const char *savestate_root_dir(void) { return s_root; }
extern "C" const char *savestate_bios_token(void) { return s_bios_token; }
extern "C" u32 savestate_reduzere_wordsum(void) { return s_reduzere_wordsum; }

extern "C" void savestate_get_integrity(u32 *bios_checksum, u32 *entry_pc) {
  if (bios_checksum) *bios_checksum = s_bios_checksum;
  if (entry_pc) *entry_pc = s_entry_pc;
}
