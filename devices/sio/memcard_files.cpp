// The card image files: binding at start-up, loading, writing back and the
// re-pointing the tools ask for. A file that exists is never replaced by
// anything but the card that was loaded from it.
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <system_error>

#include "devices/sio/memcard.h"
#include "devices/sio/memcard_store.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/file_kind/file_kind.h"

// Loads go through here first, so that a failed load leaves the card as it was.
static u8 s_load_buf[MEMCARD_SIZE + 1];

void memcard_report(int port, const char *fmt, ...) {
  MemcardSlot &c = g_memcards[port & 1];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(c.problem, sizeof c.problem, fmt, ap);
  va_end(ap);
  fprintf(stderr, "vantrelix: memory card %d: %s\n", port + 1, c.problem);
}

int memcard_set_path(int port, const char *path) {
  MemcardSlot &c = g_memcards[port & 1];
  size_t n = strlen(path);
  if (n >= sizeof c.path) {
    // A shortened path would name a different file.
    c.path[0] = '\0';
    memcard_report(port, "the path %.200s... is longer than %u characters; the slot stays empty", path,
                   MEMCARD_PATH_CAP - 1);
    return -1;
  }
  if (memcard_claim_path(port, path) != 0) {
    c.path[0] = '\0';
    return -1;
  }
  memcpy(c.path, path, n + 1);
  return 0;
}

// 0: nothing at the path; 1: something is there; -1: it cannot be told.
static int path_exists(const char *path) {
  std::error_code ec;
  std::filesystem::file_status st = std::filesystem::symlink_status(path, ec);
  if (st.type() == std::filesystem::file_type::not_found) return 0;
  return ec ? -1 : 1;
}

// A new card: absent until its file exists.
static int create_formatted(int port) {
  MemcardSlot &c = g_memcards[port];
  c.present = 0;
  memcard_format(c.image);
  c.dirty = 1;
  if (memcard_write_file(port) == 0) return 1;
  c.dirty = 0; // an absent card is never written back
  return 0;
}

int memcard_load_file(int port, int create_missing) {
  MemcardSlot &c = g_memcards[port & 1];
  c.present = 0;
  c.dirty = 0;
  memcard_save_forget(port); // a save open on the card before does not go on in this one
  c.problem[0] = '\0';
  // Opening a pipe or device for reading would wait for ever; a folder
  // reads as nothing. The check is made on what is opened.
  PlatFileKind kind = PLAT_FILE_MISSING;
  FILE *f = plat_fopen_regular_file(c.path, &kind);
  if (kind == PLAT_FILE_FOLDER || kind == PLAT_FILE_SPECIAL) {
    memcard_report(port, "%s is %s; the slot stays empty and it is left as it is", c.path,
                   plat_file_kind_text(kind));
    return 0;
  }
  if (!f) {
    int code = errno;
    int exists = path_exists(c.path);
    if (exists == 0 && create_missing) return c.present = (u32)create_formatted(port);
    if (exists != 0)
      memcard_report(port, "cannot read %s (%s); the slot stays empty and the file is left as it is", c.path,
                     strerror(code));
    return 0;
  }
  // One byte more than a card tells a larger file from a card.
  size_t got = fread(s_load_buf, 1, sizeof s_load_buf, f);
  int read_error = ferror(f);
  fclose(f);
  if (read_error) {
    memcard_report(port, "cannot read %s; the slot stays empty and the file is left as it is", c.path);
  } else if (got > MEMCARD_SIZE) {
    memcard_report(port,
                   "%s is larger than 131072 bytes, so it is not a memory card image; the slot stays "
                   "empty and the file is left as it is",
                   c.path);
  } else if (got < MEMCARD_SIZE) {
    memcard_report(port,
                   "%s holds %zu bytes, not 131072, so it is not a memory card image; the slot stays "
                   "empty and the file is left as it is",
                   c.path, got);
  } else {
    memcpy(c.image, s_load_buf, MEMCARD_SIZE);
    c.present = 1;
    c.write_failing = 0;
  }
  return (int)c.present;
}

int memcard_write_bytes(int port, const u8 *bytes) {
  MemcardSlot &c = g_memcards[port & 1];
  char err[512];
  if (plat_write_file_atomic(c.path, bytes, MEMCARD_SIZE, err, sizeof err) != 0) {
    // Said once per run of failures: every sector the guest writes retries.
    if (!c.write_failing)
      memcard_report(port, "could not save the card (%s); %s", err,
                     c.present ? "it keeps its data in memory and saving is tried again"
                               : "the slot stays empty");
    c.write_failing = 1;
    return -1;
  }
  if (c.write_failing) fprintf(stderr, "vantrelix: memory card %d: saved to %s again\n", port + 1, c.path);
  c.write_failing = 0;
  c.problem[0] = '\0';
  return 0;
}

int memcard_write_file(int port) {
  MemcardSlot &c = g_memcards[port & 1];
  if (memcard_write_bytes(port, c.image) != 0) return -1;
  c.dirty = 0;
  return 0;
}

static int s_exit_hook;

static void flush_at_exit(void) { memcard_flush_all(); }

void memcard_init_slots(const char *dir, const MemcardBinding *binding) {
  if (!s_exit_hook) s_exit_hook = atexit(flush_at_exit) == 0;
  memset(g_memcards, 0, sizeof g_memcards);
  memcard_guest_files_reset();
  memcard_ensure_dir(dir);
  for (int port = 0; port < 2; ++port) {
    const char *path = nullptr;
    if (binding) {
      if (!(port == 0 ? binding->card1_enabled : binding->card2_enabled)) continue;
      path = port == 0 ? binding->card1_path : binding->card2_path;
    }
    char default_path[MEMCARD_PATH_CAP + 16];
    if (!path || !path[0]) {
      if (!dir || !dir[0]) continue;
      snprintf(default_path, sizeof default_path, "%s/card%d.mcd", dir, port + 1);
      path = default_path;
    }
    if (memcard_set_path(port, path) == 0) memcard_load_file(port, 1);
  }
  memcard_release_unbound_claims();
}

void memcard_init(const char *dir) {
  const MemcardBinding both = {nullptr, 1, nullptr, 1};
  memcard_init_slots(dir, &both);
}

void memcard_reload_bound(void) {
  for (int port = 0; port < 2; ++port) {
    MemcardSlot &c = g_memcards[port];
    if (c.path[0]) {
      memcard_load_file(port, 0);
    } else {
      c.present = 0;
      c.dirty = 0;
    }
  }
}

void memcard_rebind_paths(const char *path1, const char *path2) {
  const char *paths[2] = {path1, path2};
  for (int port = 0; port < 2; ++port)
    if (paths[port] && paths[port][0]) memcard_set_path(port, paths[port]);
}

int memcard_rebind_dir(const char *dir) {
  if (!dir || !dir[0]) return -1;
  memcard_ensure_dir(dir);
  int result = 0;
  for (int port = 0; port < 2; ++port) {
    MemcardSlot &c = g_memcards[port];
    if (!c.present && !c.path[0]) continue;
    char path[MEMCARD_PATH_CAP + 16];
    snprintf(path, sizeof path, "%s/card%d.mcd", dir, port + 1);
    if (memcard_set_path(port, path) != 0) {
      result = -1;
      continue;
    }
    // A card that never loaded has no content worth writing over a file.
    if (!c.present) continue;
    c.dirty = 1;
    if (memcard_write_file(port) != 0) result = -1;
  }
  return result;
}

int memcard_format_file(const char *path) {
  if (!path || !path[0]) return -1;
  u8 *image = (u8 *)malloc(MEMCARD_SIZE);
  if (!image) return -1;
  memcard_format(image);
  char err[512];
  int rc = plat_write_file_atomic(path, image, MEMCARD_SIZE, err, sizeof err);
  if (rc != 0) fprintf(stderr, "vantrelix: cannot format a memory card: %s\n", err);
  free(image);
  return rc == 0 ? 0 : -1;
}

void memcard_ensure_dir(const char *dir) {
  if (!dir || !dir[0]) return;
  char buf[MEMCARD_PATH_CAP];
  size_t n = strnlen(dir, sizeof buf);
  // A shortened text would create some other folder; the card paths made
  // from it are refused with a message anyway.
  if (n == sizeof buf) return;
  buf[0] = dir[0];
  for (size_t i = 1; i <= n; ++i) buf[i] = dir[i] == '\\' ? '/' : dir[i];
  // Another user's folder on the way is named by the call; the card writes
  // that follow are refused the same way.
  plat_make_folders(buf, nullptr, 0);
}
