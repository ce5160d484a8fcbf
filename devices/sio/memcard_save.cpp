// The saves the guest writes on a card and the card as it was when each
// began. Where the guest saves through its kernel's files, its own file
// state bounds a save: from the open of a card file for writing to its
// close. Where it writes sectors on its own, a pause does: the save lasts
// until 10 vertical blanks pass without a sector. The sectors of an open
// save stay in memory (the guest reads them back from there); the card's
// file gets the card only when no save is open, so it holds whole saves
// only, whatever ends the program.
#include <atomic>
#include <string.h>

#include "core/cpu/cpu.h"
#include "core/irq/irq.h"
#include "devices/sio/memcard.h"
#include "devices/sio/memcard_store.h"
#include "platform/atomic_file/atomic_file.h"

namespace {

// The gaps between the sectors of one save are shorter than this: the
// BIOS writes a sector every second frame, a file's directory frame a few
// frames before its data.
constexpr u64 kQuietCycles = 10u * PSX_VBLANK_PERIOD;

MemcardSlot *slot(int port) { return port == 0 || port == 1 ? &g_memcards[port] : nullptr; }

bool quiet(const MemcardSlot &c) {
  const u64 now = psx_get_cycle_count();
  return now < c.last_write_cycle || now - c.last_write_cycle >= kQuietCycles;
}

// A rule's save still open: the gap rule's until the card has been quiet.
u32 open_rule(const MemcardSlot &c) {
  if (!c.present || (c.save_rule == MEMCARD_SAVE_GAP && quiet(c))) return MEMCARD_SAVE_NONE;
  return c.save_rule;
}

void fence(void) { std::atomic_signal_fence(std::memory_order_seq_cst); }

// A save begins: the card as it stands holds every save that ended, and is
// kept. It is written too, which tells whether the file can take the save
// before the guest hears that its sectors are stored.
void begin(int port, u32 rule) {
  MemcardSlot &c = g_memcards[port];
  c.before_ready = 0;
  c.before_on_disk = 0;
  fence();
  memcpy(c.before_save, c.image, MEMCARD_SIZE);
  fence();
  c.before_ready = 1;
  c.save_count++;
  c.last_rule = rule;
  c.save_rule = rule;
  fence();
  if (c.path[0] && memcard_write_file(port) == 0) c.before_on_disk = 1;
}

// The save is over: the card is whole again and goes to its file.
int end(int port) {
  MemcardSlot &c = g_memcards[port];
  c.save_rule = MEMCARD_SAVE_NONE;
  fence();
  return c.dirty && c.path[0] ? memcard_write_file(port) : 0;
}

// The guest's files looked at: a card's save is open while one of its
// files is open for writing. Sectors written before (without a file) join
// the save the file opens.
void follow_guest_files(int closing, int written_port) {
  u32 writing[2];
  memcard_guest_files_look(closing, written_port, writing);
  for (int port = 0; port < 2; ++port) {
    MemcardSlot &c = g_memcards[port];
    if (!c.present) continue;
    const u32 rule = open_rule(c);
    if (writing[port] && rule == MEMCARD_SAVE_NONE) {
      if (c.save_rule == MEMCARD_SAVE_GAP) end(port); // a pause had ended it
      begin(port, MEMCARD_SAVE_FILE);
    } else if (writing[port] && rule == MEMCARD_SAVE_GAP) {
      c.save_rule = MEMCARD_SAVE_FILE;
      c.last_rule = MEMCARD_SAVE_FILE;
    } else if (!writing[port] && rule == MEMCARD_SAVE_FILE) {
      end(port);
    }
  }
}

// While the file cannot be written, a save's sectors are refused to the
// guest; each tries the file again with the card as the save found it.
void retry_failing(int port) {
  MemcardSlot &c = g_memcards[port];
  if (!c.write_failing || !c.before_ready || !c.path[0]) return;
  if (memcard_write_bytes(port, c.before_save) == 0) c.before_on_disk = 1;
}

} // namespace

int memcard_save_rule(int port) {
  const MemcardSlot *c = slot(port);
  return c ? (int)open_rule(*c) : MEMCARD_SAVE_NONE;
}

int memcard_save_open(int port) { return memcard_save_rule(port) != MEMCARD_SAVE_NONE; }

int memcard_last_save_rule(int port) {
  const MemcardSlot *c = slot(port);
  return c ? (int)c->last_rule : MEMCARD_SAVE_NONE;
}

u32 memcard_save_count(int port) {
  const MemcardSlot *c = slot(port);
  return c ? c->save_count : 0;
}

int memcard_save_note_write(int port) {
  MemcardSlot &c = g_memcards[port & 1];
  follow_guest_files(-1, port & 1);
  const u32 rule = open_rule(c);
  if (rule == MEMCARD_SAVE_NONE) {
    if (c.save_rule == MEMCARD_SAVE_GAP) end(port & 1);
    begin(port & 1, MEMCARD_SAVE_GAP);
  }
  if (c.save_rule == MEMCARD_SAVE_GAP) c.last_write_cycle = psx_get_cycle_count();
  retry_failing(port & 1);
  return c.write_failing ? -1 : 0;
}

void memcard_save_forget(int port) {
  MemcardSlot &c = g_memcards[port & 1];
  c.save_rule = MEMCARD_SAVE_NONE;
  c.before_ready = 0;
  c.before_on_disk = 0;
}

void memcard_tick(void) {
  follow_guest_files(-1, -1);
  for (int port = 0; port < 2; ++port) {
    const MemcardSlot &c = g_memcards[port];
    if (c.save_rule == MEMCARD_SAVE_GAP && open_rule(c) == MEMCARD_SAVE_NONE) end(port);
  }
}

void memcard_kernel_call(const CPUState *cpu, u32 vector) {
  // The file open and close of both tables; a0 is the descriptor closed.
  const u32 n = cpu->gpr[9];
  const bool open = n == (vector == 0xA0u ? 0x00u : 0x32u);
  const bool close = n == (vector == 0xA0u ? 0x04u : 0x36u);
  if (!open && !close) return;
  const u32 closing = cpu->gpr[4];
  follow_guest_files(close && closing < 16u ? (int)closing : -1, -1);
}

int memcard_flush(int port) {
  MemcardSlot *c = slot(port);
  if (!c || !c->path[0]) return 0;
  if (c->save_rule == MEMCARD_SAVE_GAP && open_rule(*c) == MEMCARD_SAVE_NONE) return end(port);
  if (open_rule(*c) != MEMCARD_SAVE_NONE) {
    if (!c->before_ready || c->before_on_disk) return 0;
    if (memcard_write_bytes(port, c->before_save) != 0) return -1;
    c->before_on_disk = 1;
    return 0;
  }
  return c->dirty ? memcard_write_file(port) : 0;
}

int memcard_keep_before_save(int port) {
  MemcardSlot *c = slot(port);
  if (!c || open_rule(*c) == MEMCARD_SAVE_NONE) return 0;
  c->save_rule = MEMCARD_SAVE_NONE;
  if (!c->before_ready) return 0;
  memcpy(c->image, c->before_save, MEMCARD_SIZE);
  c->dirty = !c->before_on_disk;
  if (!c->dirty || !c->path[0]) return 1;
  return memcard_write_file(port) == 0 ? 1 : -1;
}

int memcard_keep_before_save_in_signal(int port) {
  const MemcardSlot *c = slot(port);
  if (!c || !c->path[0] || !c->present) return 0;
  const u8 *whole = c->image;
  if (open_rule(*c) != MEMCARD_SAVE_NONE && c->before_ready) {
    if (c->before_on_disk) return 0;
    whole = c->before_save;
  } else if (!c->dirty) {
    return 0;
  }
  return plat_write_file_in_signal(c->path, whole, MEMCARD_SIZE) == 0 ? 1 : -1;
}
