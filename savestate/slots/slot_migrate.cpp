// The one-time move of slot files kept directly in the root (before slots
// had a folder per BIOS build) into the folder of the BIOS each was saved
// with. A move never replaces a file; the marker file stops later runs.
#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <system_error>

#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "platform/atomic_file/atomic_file.h"
#include "savestate/container/container.h"
#include "savestate/slots/slots.h"
#include "savestate/slots/slot_parts.h"
#include "platform/file_kind/file_kind.h"

namespace fs = std::filesystem;

// "state_", 1 to 8 hex digits, "_slot", two decimal digits, ".pst".
static bool is_legacy_name(const char *name) {
  if (strncmp(name, "state_", 6) != 0) return false;
  const char *p = name + 6;
  int hex = 0;
  while (isxdigit((unsigned char)p[hex])) ++hex;
  if (hex < 1 || hex > 8) return false;
  p += hex;
  if (strncmp(p, "_slot", 5) != 0) return false;
  p += 5;
  if (!isdigit((unsigned char)p[0]) || !isdigit((unsigned char)p[1])) return false;
  return strcmp(p + 2, ".pst") == 0;
}

// The folder of the BIOS the file's own header names.
static const char *token_of(const char *path, u32 reduzere_wordsum) {
  u8 head[12];
  FILE *f = plat_fopen_regular_file(path, nullptr);
  const bool whole = f && fread(head, 1, sizeof head, f) == sizeof head;
  if (f) fclose(f);
  const u32 version = whole ? psx_le_get32(head + 4) : 0;
  if (whole && psx_le_get32(head) == BOOT_STATE_MAGIC &&
      (version == BOOT_STATE_VERSION || version == BOOT_STATE_VERSION_CHECKED) && reduzere_wordsum && psx_le_get32(head + 8) == reduzere_wordsum)
    return "reduzere";
  return "scph1001";
}

extern "C" void savestate_migrate_root(const char *root, u32 reduzere_wordsum) {
  ensure_dir(root);
  int moved = 0, skipped = 0;
  std::error_code ec;
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    if (it->is_directory(type_ec)) continue;
    const std::string name = it->path().filename().string();
    if (!is_legacy_name(name.c_str())) continue;
    const std::string from = it->path().string();
    char folder[SAVESTATE_PATH_BYTES], to[SAVESTATE_PATH_BYTES + 64];
    snprintf(folder, sizeof folder, "%s/%s", root, token_of(from.c_str(), reduzere_wordsum));
    ensure_dir(folder);
    snprintf(to, sizeof to, "%s/%s", folder, name.c_str());
    if (plat_rename_noreplace(from.c_str(), to) == 0)
      ++moved;
    else
      ++skipped;
  }
  char marker[SAVESTATE_PATH_BYTES], text[96];
  snprintf(marker, sizeof marker, "%s/%s", root, SAVESTATE_MIGRATION_MARKER);
  const int n = snprintf(text, sizeof text, "vantrelix-pst-bios-isolated-v1\nmoved=%d\nskipped=%d\n", moved, skipped);
  plat_write_file_atomic(marker, text, (size_t)n, nullptr, 0); // unwritten: the move runs again next start
  if (moved > 0 || skipped > 0) {
    printf("vantrelix: savestate BIOS isolate \xE2\x80\x94 migrated %d legacy .pst (skipped %d) under %s\n", moved,
           skipped, root);
    fflush(stdout);
  }
}
