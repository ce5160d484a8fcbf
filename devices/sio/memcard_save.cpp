// The save the guest is writing on a card, told by the gaps between its
// sectors, and the card as it was before it: an exit that cannot wait for
// the save writes that back, so a file never holds half of one.
#include <atomic>
#include <string.h>

#include "core/cpu/cpu.h"
#include "core/irq/irq.h"
#include "devices/sio/memcard.h"
#include "devices/sio/memcard_store.h"
#include "platform/atomic_file/atomic_file.h"

// The gaps between the writes of one save are shorter than this: the BIOS
// writes a sector every second frame, a file's directory frame a few
// frames before its data.
static constexpr u64 kQuietCycles = 10u * PSX_VBLANK_PERIOD;

static MemcardSlot *open_slot(int port) {
  if (port != 0 && port != 1) return nullptr;
  MemcardSlot &c = g_memcards[port];
  const u64 now = psx_get_cycle_count();
  const bool open = c.present && c.written && now >= c.last_write_cycle && now - c.last_write_cycle < kQuietCycles;
  return open ? &c : nullptr;
}

int memcard_save_open(int port) { return open_slot(port) != nullptr; }

void memcard_save_note_write(int port) {
  MemcardSlot &c = g_memcards[port & 1];
  if (!open_slot(port)) {
    // Until the copy is whole the handler takes the file as it stands:
    // this save has not touched the image yet.
    c.before_ready = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    memcpy(c.before_save, c.image, MEMCARD_SIZE);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    c.before_ready = 1;
  }
  c.last_write_cycle = psx_get_cycle_count();
  c.written = 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

int memcard_keep_before_save(int port) {
  MemcardSlot *c = open_slot(port);
  if (!c) return 0;
  c->written = 0;
  if (!c->before_ready) return 0;
  memcpy(c->image, c->before_save, MEMCARD_SIZE);
  c->dirty = 1;
  return memcard_write_file(port) == 0 ? 1 : -1;
}

int memcard_keep_before_save_in_signal(int port) {
  MemcardSlot *c = open_slot(port);
  if (c && c->before_ready && c->path[0])
    return plat_write_file_in_signal(c->path, c->before_save, MEMCARD_SIZE) == 0 ? 1 : -1;
  return memcard_unsaved(port) ? -1 : 0;
}
