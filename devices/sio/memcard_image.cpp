// The card images in memory: the format, sector access and the copies the
// tools and the debug server take.
#include <string.h>

#include "devices/sio/memcard.h"
#include "devices/sio/memcard_store.h"

// Keeps both card images in memory and gives out single sectors, whole cards and debug views of
// them. The port checks go through slot_of, so a port other than 0 or 1 gives a null slot and a
// failure or empty result. A sector write changes the image and marks it dirty; the save routines
// hear of it first and decide when the file follows.
MemcardSlot g_memcards[2];

static MemcardSlot *slot_of(int port) { return port == 0 || port == 1 ? &g_memcards[port] : nullptr; }

// Bytes 0-126 of a header frame, then their XOR at byte 127.
static void seal_frame(u8 *frame) {
  u8 x = 0;
  for (u32 i = 0; i < 127; ++i) x ^= frame[i];
  frame[127] = x;
}

void memcard_format(u8 image[MEMCARD_SIZE]) {
  memset(image + MEMCARD_SECTOR_SIZE, 0xFF, MEMCARD_SIZE - MEMCARD_SECTOR_SIZE);
  u8 *frame0 = image;
  memset(frame0, 0, MEMCARD_SECTOR_SIZE);
  frame0[0] = 'M';
  frame0[1] = 'C';
  seal_frame(frame0);
  for (u32 f = 1; f < 36; ++f) {
    u8 *frame = image + f * MEMCARD_SECTOR_SIZE;
    memset(frame, 0, MEMCARD_SECTOR_SIZE);
    if (f < 16)
      frame[0] = 0xA0; // free block
    else
      memset(frame, 0xFF, 4); // no broken sector
    frame[8] = 0xFF;
    frame[9] = 0xFF;
    // Sealing comes last because the XOR covers the bytes set above. Frames 1 to 15 get 0xA0, as
    // the two 0xFF cancel out; frames 16 to 35 get 0x00.
    seal_frame(frame);
  }
  memset(image + 36 * MEMCARD_SECTOR_SIZE, 0, 27 * MEMCARD_SECTOR_SIZE);
  memcpy(image + 63 * MEMCARD_SECTOR_SIZE, frame0, MEMCARD_SECTOR_SIZE);
}

const char *memcard_problem(int port) {
  const MemcardSlot *c = slot_of(port);
  return c ? c->problem : "";
}

int memcard_is_present(int port) {
  const MemcardSlot *c = slot_of(port);
  return c && c->present ? 1 : 0;
}

static MemcardSlot *sector_slot(int port, u32 sector) {
  MemcardSlot *c = slot_of(port);
  return c && c->present && sector < MEMCARD_SECTORS ? c : nullptr;
}

int memcard_read_sector(int port, u32 sector, u8 out[128]) {
  const MemcardSlot *c = sector_slot(port, sector);
  if (!c || !out) return -1;
  memcpy(out, c->image + sector * MEMCARD_SECTOR_SIZE, MEMCARD_SECTOR_SIZE);
  return 0;
}

int memcard_write_sector(int port, u32 sector, const u8 in[128]) {
  MemcardSlot *c = sector_slot(port, sector);
  if (!c || !in) return -1;
  // Must run before the copy: a save that begins here keeps the image as the card before the save,
  // without the new sector. A -1 is passed on, but the sector still lands in the image.
  const int kept = memcard_save_note_write(port);
  memcpy(c->image + sector * MEMCARD_SECTOR_SIZE, in, MEMCARD_SECTOR_SIZE);
  c->dirty = 1;
  return kept;
}

int memcard_flush_all(void) {
  int result = 0;
  // A failure on port 0 does not keep port 1 from being flushed.
  for (int port = 0; port < 2; ++port)
    if (memcard_flush(port) != 0) result = -1;
  return result;
}

int memcard_unsaved(int port) {
  const MemcardSlot *c = slot_of(port);
  return c && c->present && c->dirty && c->path[0];
}

int memcard_not_kept(int port) {
  const MemcardSlot *c = slot_of(port);
  return memcard_unsaved(port) || (c && !c->present && c->path[0] && c->write_failing);
}

int memcard_export_raw(int port, u8 *dst) {
  const MemcardSlot *c = slot_of(port);
  if (!c || !dst || !c->present) return -1;
  memcpy(dst, c->image, MEMCARD_SIZE);
  return 0;
}

int memcard_import_raw(int port, const u8 *src) {
  MemcardSlot *c = slot_of(port);
  if (!c || !src || !c->path[0]) return -1;
  memcpy(c->image, src, MEMCARD_SIZE);
  // Drops an open save, whose copy of the old card could otherwise be put back over the import.
  memcard_save_forget(port);
  c->present = 1;
  c->dirty = 1;
  return memcard_write_file(port);
}

int memcard_debug_info(int port, const char **path, u16 *first_two_bytes, int *present, int *dirty) {
  const MemcardSlot *c = slot_of(port);
  if (!c) return -1;
  if (path) *path = c->path;
  if (first_two_bytes) *first_two_bytes = (u16)(c->image[0] | c->image[1] << 8);
  if (present) *present = (int)c->present;
  if (dirty) *dirty = (int)c->dirty;
  return 0;
}

u32 memcard_debug_read_buffer(int port, u32 offset, u32 len, u8 *dst) {
  const MemcardSlot *c = slot_of(port);
  if (!c || !c->present || offset >= MEMCARD_SIZE || len == 0 || !dst) return 0;
  // Subtracting cannot wrap, since offset is below the size here; offset + len could. Asking for
  // 64 bytes at 16 before the end gives 16.
  u32 n = len < MEMCARD_SIZE - offset ? len : MEMCARD_SIZE - offset;
  memcpy(dst, c->image + offset, n);
  return n;
}
