// What the launcher shows of a card file without binding it.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "devices/sio/memcard.h"
#include "platform/file_kind/file_kind.h"

// Seconds since 1970; 0 when the file's status cannot be read.
static s64 modification_time(const char *path) {
  std::error_code ec;
  auto t = std::filesystem::last_write_time(path, ec);
  if (ec) return 0;
  auto sys = std::chrono::file_clock::to_sys(t);
  return std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
}

int memcard_summary_path(const char *path, MemcardSummary *summary) {
  if (!summary) return -1;
  memset(summary, 0, sizeof *summary);
  summary->blocks_total = 15;
  if (!path || !path[0]) return 0;
  FILE *f = plat_fopen_regular_file(path, nullptr); // never waits on a pipe
  if (!f) return 0;
  summary->exists = 1;
  // One byte more than a card: a larger file is no card image.
  u8 *buf = (u8 *)malloc(MEMCARD_SIZE + 1);
  if (!buf) {
    fclose(f);
    return 0;
  }
  size_t got = fread(buf, 1, MEMCARD_SIZE + 1, f);
  fclose(f);
  summary->bytes_read = got < MEMCARD_SIZE ? got : MEMCARD_SIZE;
  if (got == MEMCARD_SIZE && buf[0] == 'M' && buf[1] == 'C') {
    summary->valid = 1;
    for (u32 b = 0; b < 15; ++b) {
      u8 used = (buf[(b + 1) * MEMCARD_SECTOR_SIZE] & 0xF0) == 0x50;
      summary->block_used[b] = used;
      summary->blocks_used += used;
    }
  }
  free(buf);
  summary->mtime = modification_time(path);
  return 0;
}
