// The card device's open and create, delete and rename on a cached
// directory, written back through the guarded update to the fake card, and
// its two unsupported-operation stops.
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/bios/files/guest_bios_files.h"
#include "tests/translated/bios/card_files/card_files_fixture.h"

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "devices/debug_port/debug_port.h"

namespace card_files_test {
namespace {

constexpr u32 kDesc = 0x80080000u, kName = 0x80081000u, kNewName = 0x80082000u;
// Mode bit that turns an open into a create. The block count rides in the mode's upper 16 bits, so
// kCreate | (3u << 16), 0x30200, asks for three blocks of 8192 bytes.
constexpr u32 kCreate = 0x200u;
constexpr u32 kFb = bios_card_frame_buffer + 128;
const std::string k25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";

// Runs the operations on port 1's 15 cached entries. An entry's state is 0x51 for a file's first
// block, 0x52 for a middle one and 0x53 for the last; a delete adds 0x50, giving 0xA1 to 0xA3, and
// 0xA0 is free. Entry e belongs to the directory frame in card sector e + 1.
class FileOpsTest : public CardFilesTest {
 protected:
  // Lays out files whose walks end differently: THREE is whole, 6 to 7 to 8; SHORT has more links
  // than its 12288 bytes need; EARLY claims 24576 bytes but links nowhere; WILD links to 0x40,
  // beyond the 15 entries. The case tables name these entries by number, so a change here must be
  // carried into their expected values.
  void SetUp() override {
    CardFilesTest::SetUp();
    channel_ = 0x10;
    // Free class: 1 (free), 2 (a deleted "GONE"), 4 (deleted middle block).
    set_entry(1, 0, 0x51, 8192, -1, "KEEP");
    set_entry(1, 1, 0xA0, 0, -1, "");
    set_entry(1, 2, 0xA1, 8192, -1, "GONE");
    set_entry(1, 3, 0x51, 8192, -1, "ABC");
    set_entry(1, 4, 0xA2, 8192, -1, "");
    set_entry(1, 5, 0x52, 0, -1, "");
    set_entry(1, 6, 0x51, 24576, 7, "THREE");
    set_entry(1, 7, 0x52, 0, 8, "");
    set_entry(1, 8, 0x53, 0, -1, "");
    set_entry(1, 9, 0x51, 12288, 10, "SHORT");
    set_entry(1, 10, 0x52, 0, 11, "");
    set_entry(1, 11, 0x53, 0, -1, "");
    set_entry(1, 12, 0x51, 24576, -1, "EARLY");
    set_entry(1, 13, 0x51, 24576, 0x40, "WILD");
    set_entry(1, 14, 0x53, 0, -1, "");
    for (u32 e = 0; e < 15; ++e) set_entry(0, e, 0xA0, 0, -1, "");
    mode_ = 1; // whatever a listing left
  }
  void set_text(u32 a, const std::string &t) {
    for (u32 i = 0; i <= t.size(); ++i) cpu.write_byte(a + i, i < t.size() ? (u8)t[i] : 0);
  }
  // Gives the descriptor's 11 words distinct nonzero filler before setting the unit, so a 0 found
  // later in the error or position word must have been stored by the call.
  void set_descriptor() {
    for (u32 i = 0; i < 44; i += 4) put_word(kDesc + i, 0x6600 + i);
    put_word(kDesc + BIOS_FD(unit), 0x10);
  }
  std::vector<Entry> cache() {
    std::vector<Entry> v;
    for (u32 e = 0; e < 15; ++e) v.push_back(entry_at(1, e));
    return v;
  }
  // BIOS_FD takes its argument as a field name, not as a value, so first and size mean the field
  // inside the macro and the parameter outside it.
  void expect_descriptor(u32 first, u32 size) {
    EXPECT_EQ(word(kDesc + BIOS_FD(first)), first);
    EXPECT_EQ(word(kDesc + BIOS_FD(size)), size);
    EXPECT_EQ(word(kDesc + BIOS_FD(position)), 0u);
  }
  // Spells out a write-back: the frames of the further entries, a status request, the first
  // entry's frame, a second status request. The first status is there even without further
  // entries, so pass({}, {2}) gives status, write of 2, status.
  static std::vector<Request> pass(std::initializer_list<u32> first, std::initializer_list<u32> second) {
    std::vector<Request> v;
    for (u32 s : first) v.push_back(write(0x10, s, kFb));
    v.push_back(status(0x10));
    for (u32 s : second) v.push_back(write(0x10, s, kFb));
    v.push_back(status(0x10));
    return v;
  }
};

// One row: a call, its expected result and error word, and the entries it should leave. For a
// create, changed has to list the file's first entry first, since the descriptor check takes the
// first block and size from changed[0].
struct OpCase {
  const char *what;
  u32 fn;
  std::string name, new_name;
  u32 mode, result, error;
  std::vector<std::pair<u32, CardFilesTest::Entry>> changed; // entries after the call
  std::vector<Request> requests;
  std::vector<std::pair<u32, CardFilesTest::Entry>> given = {}; // entries in place of the fixture's
};

// In the delete rows the size and the links together bound the walk. TWO, 16384 bytes over the
// links 9, 10, 11, ends with 0xA1 and 0xA2 while 11 keeps 0x53. ODD meets another first block,
// 0x51, at entry 10, and END a middle block without a link; both mark entry 9 alone.
TEST_F(FileOpsTest, CreateOpenDeleteAndRenameChangeTheCacheAndWriteItBack) {
  using E = Entry;
  // The three-block create takes the free-class entries in index order and links them 1 to 2 to 4.
  // The first gets the whole size, 3 * 8192 = 24576, and the new name; the others get 8192 and
  // keep their names, so entry 2 still reads GONE. Four blocks exceed the three entries and give
  // error 28.
  const OpCase cases[] = {
      {"create 3: the further entries' frames first", kOpen, "NEW", "", kCreate | (3u << 16), 0, 0,
       {{1, E{0x51, 24576, 2, "NEW"}}, {2, E{0x52, 8192, 4, "GONE"}}, {4, E{0x53, 8192, -1, ""}}},
       pass({3, 5}, {2})},
      {"create 1: one entry, 0x51, link -1", kOpen, "ONE", "", kCreate | (1u << 16), 0, 0,
       {{1, E{0x51, 8192, -1, "ONE"}}}, pass({}, {2})},
      {"create 0: one entry of size 0", kOpen, "NIL", "", kCreate, 0, 0, {{1, E{0x51, 0, -1, "NIL"}}}, pass({}, {2})},
      {"a deleted namesake does not block", kOpen, "GONE", "", kCreate | (1u << 16), 0, 0,
       {{1, E{0x51, 8192, -1, "GONE"}}}, pass({}, {2})},
      {"a 25-character create keeps 20 characters", kOpen, k25, "", kCreate | (1u << 16), 0, 0,
       {{1, E{0x51, 8192, -1, k25.substr(0, 20)}}}, pass({}, {2})},
      {"a create keeps bytes from 0x80 up", kOpen, "\x82\xA0", "", kCreate | (1u << 16), 0, 0,
       {{1, E{0x51, 8192, -1, "\x82\xA0"}}}, pass({}, {2})},
      {"an in-use match as a pattern", kOpen, "AB?", "", kCreate | (1u << 16), 1, 17, {}, {}},
      {"more blocks than free-class entries", kOpen, "BIG", "", kCreate | (4u << 16), 1, 28, {}, {}},
      {"open a pattern: the first match", kOpen, "?HREE", "", 1, 0, 0, {}, {}},
      {"open a missing name", kOpen, "NOPE", "", 1, 1, 2, {}, {}},
      {"delete 3 blocks: states on, links and size kept", kDelete, "THREE", "", 0, 0, 0,
       {{6, E{0xA1, 24576, 7, "THREE"}}, {7, E{0xA2, 0, 8, ""}}, {8, E{0xA3, 0, -1, ""}}}, pass({8, 9}, {7})},
      {"delete below 16384: the first entry only", kDelete, "SHORT", "", 0, 0, 0,
       {{9, E{0xA1, 12288, 10, "SHORT"}}}, pass({}, {10})},
      {"delete along a chain that ends early", kDelete, "EARLY", "", 0, 0, 0,
       {{12, E{0xA1, 24576, -1, "EARLY"}}}, pass({}, {13})},
      {"delete along a link naming no entry", kDelete, "WILD", "", 0, 0, 0,
       {{13, E{0xA1, 24576, 0x40, "WILD"}}}, pass({}, {14})},
      {"delete: the size ends the walk on a middle block", kDelete, "TWO", "", 0, 0, 0,
       {{9, E{0xA1, 16384, 10, "TWO"}}, {10, E{0xA2, 0, 11, ""}}}, pass({11}, {10}),
       {{9, E{0x51, 16384, 10, "TWO"}}}},
      {"delete: a linked first block ends the walk", kDelete, "ODD", "", 0, 0, 0, {{9, E{0xA1, 24576, 10, "ODD"}}},
       pass({}, {10}), {{9, E{0x51, 24576, 10, "ODD"}}, {10, E{0x51, 8192, 11, "X"}}}},
      {"delete: a chain ending on a middle block", kDelete, "END", "", 0, 0, 0, {{9, E{0xA1, 24576, 10, "END"}}},
       pass({}, {10}), {{9, E{0x51, 24576, 10, "END"}}, {10, E{0x52, 0, -1, ""}}}},
      {"delete: a negative size marks the first block only", kDelete, "NEG", "", 0, 0, 0,
       {{9, E{0xA1, 0xFFFFC000u, 10, "NEG"}}}, pass({}, {10}), {{9, E{0x51, 0xFFFFC000u, 10, "NEG"}}}},
      {"delete a missing name", kDelete, "NOPE", "", 0, 1, 2, {}, {}},
      {"rename", kRename, "KEEP", "XYZ", 0, 0, 0, {{0, E{0x51, 8192, -1, "XYZ"}}}, pass({}, {1})},
      {"rename to 25 characters: the first 20", kRename, "KEEP", k25, 0, 0, 0,
       {{0, E{0x51, 8192, -1, k25.substr(0, 20)}}}, pass({}, {1})},
      {"rename to bytes from 0x80 up", kRename, "KEEP", "\x82\xA0", 0, 0, 0, {{0, E{0x51, 8192, -1, "\x82\xA0"}}},
       pass({}, {1})},
      {"a new name matching the file itself", kRename, "ABC", "A?C", 0, 1, 17, {}, {}},
      {"rename a missing name", kRename, "NOPE", "XYZ", 0, 1, 2, {}, {}},
  };
  const std::vector<Entry> fixture = cache();
  for (const OpCase &c : cases) {
    SCOPED_TRACE(c.what);
    set_descriptor();
    set_text(kName, c.name);
    set_text(kNewName, c.new_name);
    for (auto &[e, v] : c.given) set_entry(1, e, v.state, v.size, v.link, v.name);
    const std::vector<Entry> before = cache();
    in_all_modes([&](RunMode mode) {
      begin_mode();
      // A rename takes its new name as the fourth argument. The expected results do not depend on
      // the third, which is 0x12345678 here and 0 in the other tests.
      const u32 r = c.fn == kRename ? call(kRename, {kDesc, kName, 0x12345678u, kNewName})
                                    : call(c.fn, {kDesc, kName, c.mode});
      EXPECT_EQ(r, c.result) << run_mode_name(mode);
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), c.error);
      EXPECT_EQ(requests_, c.requests);
      EXPECT_EQ(mode_, 0u) << "the search mode";
      std::vector<Entry> want = before;
      for (auto &[e, v] : c.changed) want[e] = v;
      EXPECT_EQ(cache(), want);
      if (c.fn == kOpen && c.result == 0)
        expect_descriptor(c.changed.empty() ? 6u : c.changed[0].first, c.changed.empty() ? 24576u : c.changed[0].second.size);
      // Follows the writes through to the card: sector 2 holds entry 1, so its byte 0 must be that
      // entry's new state, 0x51 after a create.
      for (const Request &q : requests_)
        if (q.fn == 0x4E) { EXPECT_EQ(cards_[1].frame_bytes(q.sector)[0], want[q.sector - 1].state) << q.sector; }
    });
    // Put the cache back for the next case.
    for (u32 e = 0; e < 15; ++e) {
      set_entry(1, e, fixture[e].state, fixture[e].size, fixture[e].link, fixture[e].name);
    }
  }
}

// A create that goes on has as many free-class entries as blocks: it never
// runs out of entries before placing its last block.
TEST_F(FileOpsTest, NoFreeClassEntryRefusesAnyCreateWith28) {
  for (u32 e = 0; e < 15; ++e) set_entry(1, e, 0x51 + (e % 3), 8192, -1, "F" + std::to_string(e));
  // Even a create of 0 blocks needs one entry to hold its name, so it is refused like the others.
  for (u32 n : {0u, 1u, 2u}) {
    SCOPED_TRACE(n);
    set_descriptor();
    set_text(kName, "NEW");
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kOpen, {kDesc, kName, kCreate | (n << 16)}), 1u);
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), 28u);
      EXPECT_EQ(word(kDesc + BIOS_FD(size)), 8192 * n) << "the size is stored before the count is checked";
      EXPECT_TRUE(requests_.empty());
    });
  }
}

TEST_F(FileOpsTest, ABusyPortOrAFailedCheckRefusesWith16AndTheEventModeSkipsTheCheck) {
  struct Case {
    u32 fn, mode, state, port_ok, result, error, checks;
  };
  // A nonzero state refuses before the port check is asked, hence checks 0 in those rows. With
  // state 0 and a failing check, a plain open gives 16 after one call, while mode 0x8001 makes no
  // call and opens the file.
  const Case cases[] = {{kOpen, 1, 2, 1, 1, 16, 0},       {kOpen, 1, 0, 0, 1, 16, 1},
                        {kOpen, 0x8001, 0, 0, 0, 0, 0},    {kDelete, 0, 0, 0, 1, 16, 1},
                        {kRename, 0, 3, 1, 1, 16, 0},      {kOpen, kCreate | 0x10000, 1, 1, 1, 16, 0},
                        {kDelete, 0, 2, 1, 1, 16, 0},      {kRename, 0, 0, 0, 1, 16, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fn + c.mode + c.state);
    set_descriptor();
    set_text(kName, "THREE");
    set_text(kNewName, "XYZ");
    set_port_word(bios_card_op_state, 1, c.state);
    port_ok_ = c.port_ok;
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(c.fn, {kDesc, kName, c.mode, kNewName}), c.result);
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), c.error);
      EXPECT_EQ(stub_calls(kPortCheck).size(), c.checks);
      EXPECT_TRUE(requests_.empty());
      if (c.result == 0) expect_descriptor(6, 24576);
    });
  }
}

// A path's unit with its top bit ("bu80000001" reads as 0x80000001): port
// -0x7FFFFFF, the unit / 16 truncating toward 0. Its state word lies
// outside RAM, where a read gives 0, so port 1 busy refuses nothing; its
// cache, 480 bytes a port from port 0's, wraps round onto port 1's. The
// kernel refuses every card request of such a channel: the port check
// fails and so does a create's write-back, while the event mode's open,
// which asks no card, opens the file.
TEST_F(FileOpsTest, ANegativeUnitWorksOnPort1sCacheUnderAStateWordOutsideRam) {
  using E = Entry;
  // Signed, this is -2147483647, and divided by 16 it gives -0x7FFFFFF. Times 480 that is 480 - 15
  // * 2^32, which in 32 bits is 480, port 1's offset exactly; times 4, for the state word, it is
  // -0x1FFFFFFC, which does not wrap back.
  constexpr u32 kUnit = 0x80000001u;
  constexpr u32 kEvent = 0x8000u;
  // The create runs in event mode, so it passes over the failing port check, takes entries 1 and 2
  // and has its first write, sector 3, refused. Both entries end free with size 0 and link -1, but
  // the names NEW and GONE stay in them.
  const OpCase cases[] = {
      {"open", kOpen, "THREE", "", kEvent | 1, 0, 0, {}, {}},
      {"create 2", kOpen, "NEW", "", kEvent | kCreate | (2u << 16), 1, 16,
       {{1, E{0xA0, 0, -1, "NEW"}}, {2, E{0xA0, 0, -1, "GONE"}}}, {write(kUnit, 3, kFb)}},
      {"delete", kDelete, "THREE", "", 0, 1, 16, {}, {}},
      {"rename", kRename, "THREE", "XYZ", 0, 1, 16, {}, {}},
  };
  port_ok_ = 0;
  refuse_ = {0};
  // Marks port 1 busy: an operation that read port 1's state word instead of the one for kUnit
  // would be refused, and the open row would fail.
  set_port_word(bios_card_op_state, 1, 2);
  for (const OpCase &c : cases) {
    SCOPED_TRACE(c.what);
    set_descriptor();
    put_word(kDesc + BIOS_FD(unit), kUnit);
    set_text(kName, c.name);
    set_text(kNewName, c.new_name);
    // Read again for each row, because this loop does not put the cache back after the create has
    // changed it.
    const std::vector<Entry> before = cache();
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(c.fn, {kDesc, kName, c.mode, kNewName}), c.result);
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), c.error);
      EXPECT_EQ(requests_, c.requests);
      const bool checked = (c.mode & kEvent) == 0;
      ASSERT_EQ(stub_calls(kPortCheck).size(), checked ? 1u : 0u);
      if (checked) { EXPECT_EQ(stub_calls(kPortCheck)[0].gpr[4], kUnit); }
      EXPECT_EQ(stub_calls(card_engine_test::kEventReset).size(), 1u);
      std::vector<Entry> want = before;
      for (auto &[e, v] : c.changed) want[e] = v;
      EXPECT_EQ(cache(), want);
      if (c.result == 0) expect_descriptor(6, 24576);
      EXPECT_EQ(port_word(bios_card_op_state, 1), 2u);
    });
  }
}

// A failed write-back comes back through the context restore.
TEST_F(FileOpsTest, AFailedWriteBackFreesTheMarkedEntriesOrPutsTheOldNameBack) {
  using E = Entry;
  const E kFree{0xA0, 0, -1, ""};
  // The undo does not always return the cache to its old state. A failed delete leaves entries 6
  // to 8 free, their sizes and links gone; a failed rename copies back the text the caller passed,
  // so KEEP becomes KE?P.
  const OpCase cases[] = {
      {"create 3", kOpen, "NEW", "", kCreate | (3u << 16), 1, 16,
       {{1, E{0xA0, 0, -1, "NEW"}}, {2, E{0xA0, 0, -1, "GONE"}}, {4, kFree}}, {write(0x10, 3, kFb)}},
      {"delete 3 blocks", kDelete, "THREE", "", 0, 1, 16,
       {{6, E{0xA0, 0, -1, "THREE"}}, {7, kFree}, {8, kFree}}, {write(0x10, 8, kFb)}},
      {"rename: the caller's old pattern back", kRename, "KE?P", "XYZ", 0, 1, 16, {{0, E{0x51, 8192, -1, "KE?P"}}},
       {status(0x10)}},
  };
  // Index 0 refuses the first request of a call: the write of a further entry's frame for the
  // create and the delete, and the opening status request for the rename, which has no further
  // entries.
  refuse_ = {0};
  const std::vector<Entry> fixture = cache();
  for (const OpCase &c : cases) {
    SCOPED_TRACE(c.what);
    set_descriptor();
    set_text(kName, c.name);
    set_text(kNewName, c.new_name);
    for (auto &[e, v] : c.given) set_entry(1, e, v.state, v.size, v.link, v.name);
    const std::vector<Entry> before = cache();
    in_all_modes([&](RunMode) {
      begin_mode();
      const u32 r = c.fn == kRename ? call(kRename, {kDesc, kName, 0, kNewName}) : call(c.fn, {kDesc, kName, c.mode});
      EXPECT_EQ(r, c.result);
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), c.error);
      EXPECT_EQ(requests_, c.requests);
      std::vector<Entry> want = before;
      for (auto &[e, v] : c.changed) want[e] = v;
      EXPECT_EQ(cache(), want);
    });
    for (u32 e = 0; e < 15; ++e) set_entry(1, e, before[e].state, before[e].size, before[e].link, before[e].name);
  }
}

TEST_F(FileOpsTest, AnUnsupportedOperationReportsItsCallerAndStops) {
  constexpr u32 kPrint = 0xBFC091ECu;
  struct Case {
    u32 stop, text, loop;
  };
  const Case cases[] = {{kTransferStop, bios_rom_card_unsupported_transfer, 0xBFC01A78u},
                        {kControlStop, bios_rom_card_unsupported_control, 0xBFC02588u}};
  stub(kPrint, 0);
  record_stores();
  const u32 sp = cpu.gpr[29];
  // The return address at sp - 8 is word 16 of the frame, so the frame is 24 bytes long and sp - 4
  // is its top word. The marker there would show a stray store.
  put_word(sp - 4, 0x5A5A5A5Au);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.stop);
    stop_at(c.loop);
    in_all_modes([&](RunMode) {
      enter(c.stop);
      // The mask drops the address's segment bits: 0xBFC01A78 is compared as 0x1FC01A78.
      EXPECT_EQ(stopped_at(), c.loop & 0x1FFFFFFFu);
      EXPECT_EQ(word(sp - 8), psx_test::kSentinelRa) << "the return address in its frame's word at 16";
      EXPECT_EQ(word(sp - 4), 0x5A5A5A5Au) << "the frame's word above it untouched";
      const std::vector<StubCall> &p = stub_calls(kPrint);
      ASSERT_EQ(p.size(), 2u);
      EXPECT_EQ(p[0].gpr[4], bios_rom_card_unsupported_format);
      EXPECT_EQ(p[0].gpr[5], c.text);
      EXPECT_EQ(p[0].gpr[6], psx_test::kSentinelRa);
      EXPECT_EQ(p[1].gpr[4], bios_rom_card_fatal_line);
      const std::vector<psx_test::Access> io = mmio_stores();
      ASSERT_EQ(io.size(), 1u);
      // The one device store expected is a 0 to 0x1F802081, made just ahead of the loop, at
      // 0xBFC01A74 for the transfer stop.
      EXPECT_EQ(io[0], (psx_test::Access{1, 0x1F802081u, 0, c.loop - 4}));
    });
  }
}

// Through the card record's transfer slot, with the real debug port: the
// report on standard error, then the stop ends the run.
TEST_F(FileOpsTest, AnUnsupportedTransferEndsTheRunWithItsReport) {
  const u32 slot = word(0xBFC0A020u + BIOS_DEV(transfer_op));
  EXPECT_EQ(slot, kTransferStop);
  // GoogleTest runs the block in a child process, so the devices installed and the debug port
  // reset there do not reach later tests. The child must leave with code 1, and its standard error
  // must match the pattern, which lets other text, line breaks included, stand before halted.
  EXPECT_EXIT(
      {
        static MmioDevices s_port;
        s_port = *g_mmio_devices;
        s_port.debug_port_write = debug_port_write;
        s_port.debug_stop_write = debug_port_stop;
        mmio_devices_install(&s_port);
        debug_port_reset();
        enter(slot);
      },
      ::testing::ExitedWithCode(1), "card: operation not supported \\(called from 80f0f000\\)\n(.|\n)*halted");
}

} // namespace
} // namespace card_files_test
