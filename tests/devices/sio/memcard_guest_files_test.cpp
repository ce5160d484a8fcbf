// A save the guest writes through its kernel's files is bounded by its own
// file table, read from guest RAM: open from a card file's open for writing
// to its close, whatever pauses its writes hold, and the card's file gets
// the card only once it has closed. Words that make no sense are ignored.
#include <gtest/gtest.h>

#include "core/cpu/cpu.h"
#include "core/interp/interp.h"
#include "tests/devices/sio/memcard_fixture.h"

namespace sio_test {
namespace {

// The kernel's file table as its BIOS lays it out: the system table's two
// words, sixteen descriptors of 44 bytes, and a device record named "bu".
constexpr u32 kTable = 0x6238, kCardRecord = 0x5F18, kOtherRecord = 0x5F68, kNames = 0x7000;
constexpr u32 kModeRead = 1, kModeWrite = 2, kModeCreate = 0x200, kModeAsync = 0x8000;

class MemcardGuestFiles : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    set_guest_word(0x140, kTable);
    set_guest_word(0x144, 16 * 44);
    set_guest_word(kNames, 'b' | 'u' << 8);      // "bu"
    set_guest_word(kNames + 4, 'c' | 'u' << 8);  // "cu"
    set_guest_word(kCardRecord, kNames);
    set_guest_word(kOtherRecord, kNames + 4);
    bind();
  }
  void TearDown() override {
    for (u32 a = 0x100; a < 0x8000; a += 4) set_guest_word(a, 0);
    CardTest::TearDown();
  }
  // Descriptor n open in `mode` on card `port` of `record`, or free.
  static void open_file(u32 n, u32 mode, u32 port = 0, u32 record = kCardRecord) {
    const u32 d = kTable + 44 * n;
    set_guest_word(d, mode);
    set_guest_word(d + 4, port * 16);
    set_guest_word(d + 0x1C, record);
  }
  static void free_file(u32 n) { set_guest_word(kTable + 44 * n, 0); }
  // The guest about to call the kernel's file close (B0 36h) on n.
  static void close_call(u32 n) {
    static CPUState cpu;
    cpu.gpr[9] = 0x36;
    cpu.gpr[4] = n;
    memcard_kernel_call(&cpu, 0xB0);
  }
  static void vblanks(u32 n) {
    for (u32 i = 0; i < n; ++i) {
      psx_cycle_count += PSX_VBLANK_PERIOD;
      memcard_tick();
    }
  }
  void write(u16 sector, u8 tag) {
    EXPECT_EQ(exchange(write_command(sector, std::vector<u8>(128, tag))).rx.back(), 0x47) << sector;
  }
  u8 on_disk(u16 sector) const { return card_file(card_path(1)).at(sector * 128u); }
};

// The modes that write, and a file opened to read that the guest writes
// through all the same (the file layer allows it): each keeps the save open
// across a pause of 120 frames, until the file is closed.
TEST_F(MemcardGuestFiles, ASaveLastsFromTheFilesOpenToItsCloseWhateverItsPauses) {
  struct Open {
    const char *how;
    u32 mode;
  };
  const Open opens[] = {{"for writing", kModeWrite},
                        {"to create", kModeCreate | 1u << 16},
                        {"to read, then written", kModeRead | kModeAsync}};
  for (const Open &o : opens) {
    SCOPED_TRACE(o.how);
    bind();
    const u8 before = on_disk(64);
    open_file(3, o.mode);
    vblanks(1);
    EXPECT_EQ(memcard_save_rule(0), o.mode == (kModeRead | kModeAsync) ? MEMCARD_SAVE_NONE : MEMCARD_SAVE_FILE);
    write(64, 0x11);
    EXPECT_EQ(memcard_save_rule(0), MEMCARD_SAVE_FILE);
    vblanks(120);
    write(65, 0x11);
    vblanks(120);
    EXPECT_EQ(memcard_save_rule(0), MEMCARD_SAVE_FILE) << "a pause is no end";
    EXPECT_EQ(on_disk(64), before) << "nothing of an open save on disk";
    EXPECT_EQ(memcard_save_open(1), 0) << "card 2 saw no write";
    close_call(3);
    EXPECT_EQ(memcard_save_rule(0), MEMCARD_SAVE_NONE);
    EXPECT_EQ(memcard_last_save_rule(0), MEMCARD_SAVE_FILE);
    EXPECT_EQ(on_disk(64), 0x11) << "the close writes the card";
    EXPECT_EQ(on_disk(65), 0x11);
    free_file(3);
  }
}

// A save closed and the next opened on the same descriptor before any host
// turn: the close still ends the first, so going back from the second
// keeps it, on disk and in memory.
TEST_F(MemcardGuestFiles, ASaveClosedAndTheNextOpenedAtOnceStayTwoSaves) {
  open_file(0, kModeWrite);
  write(64, 0x11);
  close_call(0);
  open_file(0, kModeWrite); // reopened, no turn in between
  write(64, 0x22);
  EXPECT_EQ(memcard_save_count(0), 2u);
  EXPECT_EQ(on_disk(64), 0x11) << "the first save reached the file at its close";
  EXPECT_EQ(memcard_keep_before_save(0), 1);
  u8 sector[128];
  ASSERT_EQ(memcard_read_sector(0, 64, sector), 0);
  EXPECT_EQ(sector[0], 0x11) << "the card went back to where the second save began";
  EXPECT_EQ(memcard_keep_before_save_in_signal(0), 0) << "and its file holds it";
}

// The card layer's event-driven write goes on after the descriptor closed;
// the game's card manager writes through a file it opened to read.
TEST_F(MemcardGuestFiles, TheCardLayersWriteInFlightAndTheGamesManagerHoldTheSaveOpen) {
  open_file(2, kModeWrite | kModeAsync);
  set_guest_word(0x4BA4, 3); // port 0: an event-driven write
  write(64, 0x11);
  close_call(2);
  free_file(2);
  vblanks(12);
  EXPECT_EQ(memcard_save_rule(0), MEMCARD_SAVE_FILE) << "its sectors are still coming";
  set_guest_word(0x4BA4, 0);
  vblanks(1);
  EXPECT_EQ(memcard_save_rule(0), MEMCARD_SAVE_NONE);
  EXPECT_EQ(on_disk(64), 0x11);

  static CPUState cpu;
  fntrace_mark_game_started(&cpu);
  open_file(5, kModeRead | kModeAsync, 1);
  set_guest_word(0x1B2C80, 5); // the manager's file
  set_guest_word(0x1B2C70, 6); // writing it
  vblanks(1);
  EXPECT_EQ(memcard_save_rule(1), MEMCARD_SAVE_FILE) << "before its first sector";
  set_guest_word(0x1B2C70, 0);
  vblanks(1);
  EXPECT_EQ(memcard_save_rule(1), MEMCARD_SAVE_FILE) << "until the file closes";
  free_file(5);
  vblanks(1);
  EXPECT_EQ(memcard_save_rule(1), MEMCARD_SAVE_NONE);
  set_guest_word(0x1B2C80, 0);
}

// Whatever the table's words hold, nothing outside it is read as one and
// no save opens but through a card file; sectors then fall to the pause.
TEST_F(MemcardGuestFiles, WordsThatMakeNoSenseOpenNoSave) {
  struct Bad {
    const char *what;
    void (*set)();
  };
  const Bad bads[] = {
      {"another device", [] { open_file(1, kModeWrite, 0, kOtherRecord); }},
      {"a unit of no card", [] { open_file(1, kModeWrite, 5); }},
      {"a negative unit", [] { open_file(1, kModeWrite, 0x0FFFFFFF); }},
      {"a record anywhere", [] { open_file(1, kModeWrite, 0, 0xFFFFFFF0u); }},
      {"the search's kept descriptor", [] { open_file(1, 0x80000000u); }},
      {"a table beyond RAM", [] {
         set_guest_word(0x140, 0x1F800000u);
         open_file(1, kModeWrite);
       }},
      {"a table of no size", [] {
         set_guest_word(0x144, 0);
         open_file(1, kModeWrite);
       }},
  };
  for (const Bad &b : bads) {
    SCOPED_TRACE(b.what);
    set_guest_word(0x140, kTable);
    set_guest_word(0x144, 16 * 44);
    bind();
    b.set();
    vblanks(1);
    EXPECT_EQ(memcard_save_rule(0), MEMCARD_SAVE_NONE);
    write(64, 0x33);
    EXPECT_EQ(memcard_save_rule(0), MEMCARD_SAVE_GAP);
    vblanks(10);
    EXPECT_EQ(on_disk(64), 0x33) << "ended by the pause";
    free_file(1);
  }
}

} // namespace
} // namespace sio_test
