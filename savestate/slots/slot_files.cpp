// Plain file operations on slots: names, existence, times, whole-file reads
// and writes, and the compatibility check of a slot's container.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomic_file/atomic_file.h"
#include "platform/file_kind/file_kind.h"
#include "savestate/container/container.h"
#include "savestate/slots/slots.h"
#include "savestate/slots/slot_parts.h"

// The number is unsigned, so a negative one converted by a caller becomes huge and is refused too.
static bool usable(unsigned slot) { return slot < SAVESTATE_SLOTS && savestate_configured(); }

// Entry pc 0x80010000 and slot 3 in folder "saves" give "saves/state_80010000_slot03.pst". The
// slot number is written counting from 0. An empty folder gives the bare name, without a leading
// slash. The folder is at most 511 bytes, so the result fits in SAVESTATE_PATH_BYTES.
static int format_path(unsigned slot, char *buf, size_t size, const char *suffix) {
  if (!buf || size == 0 || !usable(slot)) return 0;
  u32 entry = 0;
  savestate_get_integrity(nullptr, &entry);
  const char *dir = savestate_dir();
  snprintf(buf, size, "%s%sstate_%08X_slot%02u.%s", dir, dir[0] ? "/" : "", entry, slot, suffix);
  return 1;
}

extern "C" int savestate_slot_path(unsigned slot, char *buf, size_t size) {
  return format_path(slot, buf, size, "pst");
}

extern "C" int savestate_thumb_path(unsigned slot, char *buf, size_t size) {
  return format_path(slot, buf, size, "thumb");
}

// The size is read from the opened descriptor, so the kind check and the size concern the same
// file even if the path is replaced in between.
extern "C" int savestate_slot_exists(unsigned slot) {
  char path[SAVESTATE_PATH_BYTES];
  int fd = -1;
  if (!savestate_slot_path(slot, path, sizeof path) || plat_open_regular_file(path, &fd) != PLAT_FILE_REGULAR)
    return 0;
  struct stat st;
  const bool some = fstat(fd, &st) == 0 && st.st_size > 0;
  close(fd);
  return some;
}

// A malloc'd buffer for the whole-file read, which the caller frees.
static unsigned char *grow_malloced(void *ctx, size_t size) {
  u8 **buf = static_cast<u8 **>(ctx);
  // Size 0 asks for one byte, since realloc with 0 may free the block and return null.
  void *bigger = realloc(*buf, size ? size : 1);
  // The old block is still in *buf after a failed realloc, so savestate_read_slot can free it.
  if (!bigger) return nullptr;
  *buf = static_cast<u8 *>(bigger);
  return *buf;
}

// An empty file counts as no slot here too, in step with savestate_slot_exists.
extern "C" int savestate_slot_mtime(unsigned slot, int64_t *mtime) {
  if (mtime) *mtime = 0;
  char path[SAVESTATE_PATH_BYTES];
  struct stat st;
  if (!savestate_slot_path(slot, path, sizeof path) || stat(path, &st) != 0 || st.st_size <= 0) return 0;
  if (mtime) *mtime = (int64_t)st.st_mtime;
  return 1;
}

// The outputs are cleared first and set only on success, so a caller may free *data after either
// result.
extern "C" int savestate_read_slot(unsigned slot, void **data, size_t *len) {
  if (!data || !len) return 0;
  *data = nullptr;
  *len = 0;
  char path[SAVESTATE_PATH_BYTES];
  if (!savestate_slot_path(slot, path, sizeof path)) return 0;
  u8 *buf = nullptr;
  const PlatFileRead read = plat_read_regular_file(path, SAVESTATE_SLOT_MAX_BYTES, grow_malloced, &buf);
  // A failed read may already have grown the buffer, so it is freed here; if nothing was
  // allocated, free gets null.
  if (!plat_file_read_ok(&read) || read.size == 0) {
    free(buf);
    return 0;
  }
  *data = buf;
  *len = (size_t)read.size;
  return 1;
}

// Reads the whole slot file into memory to check it. "missing" covers every failed read: no file,
// an empty or too large one, or a slot number out of range. Past that point the container check
// decides and fills in the reason.
extern "C" int savestate_slot_compatible(unsigned slot, char *reason, size_t size) {
  const bool give = reason && size;
  // The reason starts empty, so a caller never prints an uninitialised buffer.
  if (give) reason[0] = '\0';
  if (!savestate_configured()) {
    if (give) snprintf(reason, size, "not_configured");
    return 0;
  }
  void *data = nullptr;
  size_t len = 0;
  if (!savestate_read_slot(slot, &data, &len)) {
    if (give) snprintf(reason, size, "missing");
    return 0;
  }
  u32 bios = 0, entry = 0;
  savestate_get_integrity(&bios, &entry);
  const int ok = boot_state_check_buffer(data, len, bios, entry, reason, size);
  free(data);
  return ok;
}

// Length 0 is refused: an empty file would count as no slot, and the old contents would be lost.
extern "C" int savestate_write_slot(unsigned slot, const void *data, size_t len) {
  if (!data || len == 0) return 0;
  char path[SAVESTATE_PATH_BYTES];
  if (!savestate_slot_path(slot, path, sizeof path)) {
    fprintf(stderr, "savestate: write_slot=%d failed (not configured / bad slot) dir='%s' configured=%d\n", (int)slot,
            savestate_dir(), savestate_configured());
    return 0;
  }
  // Makes the folder again if it was removed after start-up; with an empty folder name it does
  // nothing.
  ensure_dir(savestate_dir());
  char err[256];
  if (plat_write_file_atomic(path, data, len, err, sizeof err) != 0) {
    fprintf(stderr, "savestate: write_slot('%s') failed: %s\n", path, err);
    return 0;
  }
  return 1;
}
