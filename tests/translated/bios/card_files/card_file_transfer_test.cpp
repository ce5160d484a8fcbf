// The sector mapping, the replacement lookup and the card file read and
// write, synchronous and event-driven.
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/bios/files/guest_bios_files.h"
#include "tests/translated/bios/card_files/card_files_fixture.h"

namespace card_files_test {
namespace {

constexpr u32 kDesc = 0x80050000u, kBuffer = 0x80060000u;
constexpr u32 kEventMode = 0x8000u;
constexpr Event kDone{bios_card_event_class, 4};

// Mixes the sector number in, so data from the wrong sector shows: sector 513 starts with 8, its
// replacement 42 with 39.
u8 card_byte(u32 sector, u32 i) { return (u8)(sector * 7 + i * 3 + 1); }
u8 program_byte(u32 i) { return (u8)(i * 5 + 9); }

// Works on a card of 128-byte sectors, 64 to a block. Entry e's block begins at card sector 64 +
// 64 * e, so entry 3 begins at 256 and entry 7 at 512. Slot i of a port's broken-sector list is
// replaced by sector 36 + i, so 513 in slot 6 is read and written at 42.
class TransferTest : public CardFilesTest {
 protected:
  // Channel 0x10 is port 1. Port 0 gets a different link in entry 3 and a different slot for
  // sector 502, so a lookup in the wrong port gives a wrong number. Unused slots hold 0xFFFFFFFF.
  void SetUp() override {
    CardFilesTest::SetUp();
    channel_ = 0x10;
    for (u32 p = 0; p < 2; ++p)
      for (u32 e = 0; e < 15; ++e) set_entry(p, e, 0xA0, 0, -1, "");
    // Port 1: a two-block file 3 -> 7, a one-block file 5, links that name
    // no entry in 9 and 10; port 0: 3 -> 1.
    set_entry(1, 3, 0x51, 16384, 7, "TWO");
    set_entry(1, 7, 0x53, 0, -1, "");
    set_entry(1, 5, 0x51, 8192, -1, "ONE");
    set_entry(1, 9, 0x51, 16384, 0x40, "BAD");
    set_entry(1, 10, 0x51, 16384, -5, "NEGATIVE");
    set_entry(0, 3, 0x51, 16384, 1, "PORT0");
    // Port 1's broken sectors: 500-504 in slots 0-4, 513 (block 7's second
    // sector) in slot 6; port 0 keeps 502 in slot 9.
    for (u32 p = 0; p < 2; ++p)
      for (u32 i = 0; i < 20; ++i) put_word(bios_card_broken_sectors + 80 * p + 4 * i, 0xFFFFFFFFu);
    for (u32 i = 0; i < 5; ++i) put_word(bios_card_broken_sectors + 80 + 4 * i, 500 + i);
    put_word(bios_card_broken_sectors + 80 + 4 * 6, 513);
    put_word(bios_card_broken_sectors + 4 * 9, 502);
    for (u32 s = 0; s < MemcardImage::kFrames; ++s) {
      std::vector<u8> f(MemcardImage::kFrameSize);
      for (u32 i = 0; i < f.size(); ++i) f[i] = card_byte(s, i);
      start_cards_[1].set_frame(s, f);
    }
    put_word(bios_card_transfer_failure + 4, 3); // an earlier failure's
  }
  // Describes an open file to the transfer functions. The filler 0x7700 + offset stays in the
  // fields not set here, error and count among them, so a test can tell a stored value from an
  // untouched one. The buffer's 2048 bytes cover the longest transfer used, 1280 bytes.
  void set_file(u32 mode, u32 first, u32 size, u32 position) {
    for (u32 i = 0; i < 16 * 128; ++i) cpu.write_byte(kBuffer + i, program_byte(i));
    for (u32 i = 0; i < 44; i += 4) put_word(kDesc + i, 0x7700 + i);
    put_word(kDesc + BIOS_FD(mode), mode);
    put_word(kDesc + BIOS_FD(unit), 0x10);
    put_word(kDesc + BIOS_FD(position), position);
    put_word(kDesc + BIOS_FD(size), size);
    put_word(kDesc + BIOS_FD(first), first);
  }
  // Builds the data requests of one transfer: the k-th sector goes to or from kBuffer + 128 * k,
  // and a replacement sector keeps the place of the one it replaces.
  static std::vector<Request> sectors(u32 fn, std::initializer_list<u32> list) {
    std::vector<Request> v;
    u32 k = 0;
    for (u32 s : list) v.push_back({fn, 0x10, s, kBuffer + 128 * k++});
    return v;
  }
};

TEST_F(TransferTest, TheMappingFollowsOneLinkPer64Sectors) {
  struct Case {
    u32 port, first, sector, result;
  };
  // The sector divided by 64 counts the links to follow, and the remainder is added within the
  // block reached: 130 is two links and 2 over, so entry 2 gives 64 + 64 * 2 + 2 = 194. On port 0
  // the link from 3 to entry 1 is followed although that entry's state is 0xA0, giving 128: the
  // links decide, not the states.
  const Case cases[] = {
      {1, 3, 130, 194},         // 3 -> 7 -> 2: two links
      {1, 3, 0, 256},           {1, 3, 127, 64 + 64 * 7 + 63},
      {1, 5, 63, 127 + 64 * 5}, {1, 5, 64, 0xFFFFFFFFu}, // the chain ends
      {1, 9, 70, 0xFFFFFFFFu},  {1, 10, 64, 0xFFFFFFFFu}, // a link naming no entry ends it too
      {0, 3, 64, 128},
  };
  set_entry(1, 2, 0x52, 0, -1, "");
  set_entry(1, 7, 0x52, 0, 2, "");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.first * 1000 + c.sector);
    in_all_modes([&](RunMode) { EXPECT_EQ(call(kMap, {c.port, c.first, c.sector}), c.result); });
  }
}

TEST_F(TransferTest, TheLookupFindsTheFirstSlotAndKeepsTheSector) {
  struct Case {
    u32 port, sector, result;
  };
  // A result is 36 plus the slot: 502 sits in slot 2 of port 1 and gives 38, in slot 9 of port 0
  // and gives 45. Looking up 0xFFFFFFFF finds the first unused slot, 5, hence 41, while a result
  // of 0xFFFFFFFF means no slot holds the sector.
  const Case cases[] = {{1, 502, 38}, {1, 500, 36}, {1, 513, 42}, {1, 0xFFFFFFFFu, 41}, {1, 999, 0xFFFFFFFFu},
                        {0, 502, 45}, {0, 500, 0xFFFFFFFFu}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sector);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kReplacement, {c.port, c.sector}), c.result);
      // The second argument register must still hold the sector after the call, whether or not a
      // slot was found.
      EXPECT_EQ(cpu.gpr[5], c.sector);
    });
  }
}

// refuse and fail are keyed by the index of a request within the call, status requests counted.
// refuse turns the request down; fail lets it start and end with the given flag. failure is the
// port's failure word expected afterwards.
struct SyncCase {
  const char *what;
  u32 fn, first, size, position, count;
  std::set<u32> refuse;
  std::map<u32, u32> fail;
  u32 result, end_position, error, failure;
  std::vector<Request> requests;
};

TEST_F(TransferTest, SynchronousTransfersRunSectorsToTheEndOfEachBlock) {
  const u32 r = 0x4F, w = 0x4E;
  // Both runs come from one list of ten sectors, so the second keeps its buffer addresses from
  // kBuffer + 512 on; the status request between them takes no buffer space.
  std::vector<Request> write_runs = sectors(w, {316, 317, 318, 319});
  write_runs.push_back(status(0x10));
  for (Request q : sectors(w, {316, 317, 318, 319, 512, 42, 514, 515, 516, 517}))
    if (q.sector >= 512 || q.sector == 42) write_runs.push_back(q);
  write_runs.push_back(status(0x10));
  // Position 7680 is file sector 60, so four sectors remain in block 3, 316 to 319, and the other
  // six of 1280 / 128 = 10 run on in block 7. The position moves only by completed runs. A
  // transfer that falls short returns the failure word negated, so 200 bytes, one whole sector,
  // gives -3 from the earlier failure although the position reaches 128. A misaligned position, or
  // one at the size, gives -1 and error 22 without a request.
  const SyncCase cases[] = {
      {"1280 bytes from 7680: runs of 4 and 6, 513 replaced", r, 3, 16384, 7680, 1280, {}, {}, 1280, 8960, 0, 3,
       sectors(r, {316, 317, 318, 319, 512, 42, 514, 515, 516, 517})},
      {"the same written, each run closed by a status request", w, 3, 16384, 7680, 1280, {}, {}, 1280, 8960, 0, 3,
       write_runs},
      {"200 bytes: one sector, the earlier failure's word", r, 3, 16384, 0, 200, {}, {}, (u32)-3, 128, 0, 3,
       sectors(r, {256})},
      {"0 bytes", r, 3, 16384, 0, 0, {}, {}, 0, 0, 0, 3, {}},
      {"a negative count", w, 3, 16384, 0, (u32)-256, {}, {}, (u32)-3, 0, 0, 3, {}},
      {"position 100", r, 3, 16384, 100, 256, {}, {}, (u32)-1, 100, 22, 3, {}},
      {"position at the size", w, 3, 16384, 16384, 256, {}, {}, (u32)-1, 16384, 22, 3, {}},
      {"flag 2 after the third sector of a write", w, 3, 16384, 0, 640, {}, {{2, 2}}, (u32)-2, 0, 0, 2,
       sectors(w, {256, 257, 258})},
      {"flag 1 on the closing request of the second run", w, 3, 16384, 7936, 512, {}, {{5, 1}}, (u32)-1, 8192, 0, 1,
       {{w, 0x10, 318, kBuffer}, {w, 0x10, 319, kBuffer + 128}, status(0x10), {w, 0x10, 512, kBuffer + 256},
        {w, 0x10, 42, kBuffer + 384}, status(0x10)}},
      {"a refused request: the run not counted, the earlier failure's word", r, 3, 16384, 0, 1280, {1}, {},
       (u32)-3, 0, 0, 3, sectors(r, {256, 257})},
      {"a refused write request", w, 3, 16384, 0, 640, {1}, {}, (u32)-3, 0, 0, 3, sectors(w, {256, 257})},
      {"a refused closing request", w, 3, 16384, 0, 256, {2}, {}, (u32)-3, 0, 0, 3,
       {{w, 0x10, 256, kBuffer}, {w, 0x10, 257, kBuffer + 128}, status(0x10)}},
      {"flag 4 after the second sector of a read", r, 3, 16384, 0, 640, {}, {{1, 4}}, (u32)-4, 0, 0, 4,
       sectors(r, {256, 257})},
      {"a read at the size", r, 3, 16384, 16384, 256, {}, {}, (u32)-1, 16384, 22, 3, {}},
      {"a write at position 100", w, 3, 16384, 100, 256, {}, {}, (u32)-1, 100, 22, 3, {}},
      {"a read of a negative count", r, 3, 16384, 0, (u32)-256, {}, {}, (u32)-3, 0, 0, 3, {}},
      {"a run past the chain ends the transfer short", r, 5, 16384, 7680, 1280, {}, {}, (u32)-1, 8192, 16, 1,
       sectors(r, {444, 445, 446, 447})},
      {"a write past the chain touches nothing outside", w, 10, 16384, 8064, 256, {}, {}, (u32)-1, 8192, 16, 1,
       {{w, 0x10, 64 + 64 * 10 + 63, kBuffer}, status(0x10)}},
      // The first sector is the position / 128 unsigned: far past the chain.
      {"a position with the top bit, below a size with it", w, 3, 0xF0000000u, 0x80000000u, 256, {}, {}, (u32)-1,
       0x80000000u, 16, 1, {}},
  };
  for (const SyncCase &c : cases) {
    SCOPED_TRACE(c.what);
    set_file(2, c.first, c.size, c.position);
    refuse_ = c.refuse;
    fail_ = c.fail;
    // The other port is busy; a transfer on port 1 must neither be held up by that nor clear it.
    set_port_word(bios_card_op_state, 0, 4);
    set_port_word(bios_card_transfer_failure, 1, 3); // an earlier failure's
    in_all_modes([&](RunMode mode) {
      begin_mode();
      EXPECT_EQ(call(c.fn == r ? kRead : kWrite, {kDesc, kBuffer, c.count}), c.result) << run_mode_name(mode);
      EXPECT_EQ(requests_, c.requests);
      EXPECT_EQ(word(kDesc + BIOS_FD(position)), c.end_position);
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), c.error);
      EXPECT_EQ(word(kDesc + BIOS_FD(count)), 0x7700u + BIOS_FD(count));
      EXPECT_EQ(port_word(bios_card_transfer_failure, 1), c.failure);
      // Port 1 has to be idle again after a failed transfer as well, or the next one would be
      // refused.
      EXPECT_EQ(port_word(bios_card_op_state, 1), 0u);
      EXPECT_EQ(port_word(bios_card_op_state, 0), 4u);
      // k counts data requests, while refuse_ counts status requests too. The two agree in these
      // rows because a refused data request comes before any status request.
      u32 k = 0;
      for (const Request &q : requests_) {
        if (q.fn == 0x4D) continue;
        for (u32 i = 0; i < 128; i += 37) {
          if (c.fn == r && !refuse_.count(k)) {
            EXPECT_EQ(cpu.read_byte(q.address + i), card_byte(q.sector, i)) << "sector " << q.sector;
          }
          if (c.fn == w && !refuse_.count(k)) {
            EXPECT_EQ(cards_[1].frame_bytes(q.sector)[i], program_byte(q.address - kBuffer + i)) << q.sector;
          }
        }
        ++k;
      }
    });
  }
}

TEST_F(TransferTest, ABusyPortRefusesWithTheDescriptorUntouched) {
  for (u32 fn : {kRead, kWrite})
    for (u32 mode : {2u, kEventMode | 2u}) {
      SCOPED_TRACE(fn + mode);
      set_file(mode, 3, 16384, 256);
      set_port_word(bios_card_op_state, 1, 1);
      in_all_modes([&](RunMode) {
        begin_mode();
        EXPECT_EQ(call(fn, {kDesc, kBuffer, 512}), 0xFFFFFFFFu);
        EXPECT_TRUE(requests_.empty());
        EXPECT_TRUE(stub_calls(card_engine_test::kEventReset).empty());
        // The five fields set_file fills are left out of the filler comparison; of these the
        // position, which a transfer moves, is checked by itself.
        for (u32 i = 0; i < 44; i += 4)
          if (i != BIOS_FD(mode) && i != BIOS_FD(unit) && i != BIOS_FD(position) && i != BIOS_FD(size) &&
              i != BIOS_FD(first)) {
            EXPECT_EQ(word(kDesc + i), 0x7700u + i);
          }
        EXPECT_EQ(word(kDesc + BIOS_FD(position)), 256u);
        EXPECT_EQ(port_word(bios_card_op_state, 1), 1u);
      });
    }
}

// The start tests the state word again after the event reset alone, which
// leaves it 0, so that second test never finds the port taken.
TEST_F(TransferTest, AnEventDrivenStartRequestsOnlyTheFirstSector) {
  struct Case {
    const char *what;
    u32 fn, position, count;
    bool refused;
    u32 result, state, error;
    std::vector<Request> requests;
    std::vector<Event> events;
    u32 first = 3; // the file's first block: 3 -> 7, or 5 alone
  };
  // Position 8320 is file sector 65: one link to block 7, then sector 1, which is 513 and goes to
  // 42. A read takes the port with state 2 and a write with 3. That state stays after a refused
  // first request, while a transfer of 0 bytes ends with the port idle.
  const Case cases[] = {
      {"a read of 3 sectors from block 7's second sector: its replacement", kRead, 8320, 384, false, 0, 2, 0,
       {{0x4F, 0x10, 42, kBuffer}}, {}},
      {"a write of 2 sectors", kWrite, 256, 300, false, 0, 3, 0, {{0x4E, 0x10, 258, kBuffer}}, {}},
      {"0 bytes: done at once with the card event", kRead, 0, 0, false, 0, 0, 0, {}, {kDone}},
      {"the first request refused: the port stays taken", kWrite, 0, 512, true, 0xFFFFFFFFu, 3, 16,
       {{0x4E, 0x10, 256, kBuffer}}, {}},
      {"a read whose first request is refused", kRead, 0, 512, true, 0xFFFFFFFFu, 2, 16,
       {{0x4F, 0x10, 256, kBuffer}}, {}},
      {"a read of 2 sectors from file sector 2", kRead, 256, 256, false, 0, 2, 0, {{0x4F, 0x10, 258, kBuffer}}, {}},
      {"a write of 1 sector at block 7's second sector: its replacement", kWrite, 8320, 128, false, 0, 3, 0,
       {{0x4E, 0x10, 42, kBuffer}}, {}},
      {"a write of 0 bytes: done at once with the card event", kWrite, 0, 0, false, 0, 0, 0, {}, {kDone}},
      // Past the chain no sector is asked for; the start ends as a refused one.
      {"a read past the chain", kRead, 8192, 128, false, 0xFFFFFFFFu, 2, 16, {}, {}, 5},
      {"a write past the chain", kWrite, 8192, 128, false, 0xFFFFFFFFu, 3, 16, {}, {}, 5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    set_file(kEventMode | 3, c.first, 16384, c.position);
    refuse_ = c.refused ? std::set<u32>{0} : std::set<u32>{};
    put_word(bios_card_done, 0);
    set_port_word(bios_card_op_state, 1, 0);
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(c.fn, {kDesc, kBuffer, c.count}), c.result);
      EXPECT_EQ(requests_, c.requests);
      EXPECT_EQ(events_, c.events);
      EXPECT_EQ(port_word(bios_card_op_state, 1), c.state);
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), c.error);
      EXPECT_EQ(word(kDesc + BIOS_FD(position)), c.position);
      EXPECT_EQ(word(bios_card_done), c.count == 0 ? 1u : 0u);
      EXPECT_EQ(port_word(bios_card_op_descriptor, 1), kDesc);
      EXPECT_EQ(port_word(bios_card_op_buffer, 1), kBuffer);
      // The record counts in sectors and rounds down, so a write of 300 bytes is kept as 2. Its
      // sector is the file's, 65 for position 8320, not the mapped 513 or its replacement.
      EXPECT_EQ(port_word(bios_card_op_count, 1), c.count / 128);
      EXPECT_EQ(port_word(bios_card_op_sector, 1), c.position / 128);
    });
  }
}

// A path's unit with its top bit ("bu80000001" reads as 0x80000001; the
// event mode's open takes it without asking the card): port -0x7FFFFFF, the
// unit / 16 truncating toward 0. Its state word and transfer record lie
// outside RAM, where reads give 0 and stores are dropped, so port 1's stay
// as they were; its cache and broken-sector list, 480 and 80 bytes a port,
// wrap round onto port 1's. The kernel refuses the request of such a
// channel.
TEST_F(TransferTest, AnEventDrivenStartOnANegativeUnitKeepsItsRecordOutsideRam) {
  // Times 80, port -0x7FFFFFF comes out in 32 bits as 80 plus 0x80000000. That changes only the
  // top address bit, which selects another view of the same RAM, so the broken-sector list reached
  // is port 1's and 513 still finds slot 6.
  constexpr u32 kUnit = 0x80000001u;
  struct Case {
    const char *what;
    u32 fn, position, count, result, error;
    std::vector<Request> requests;
    std::vector<Event> events;
  };
  // A refused request gives -1 and error 16; the 0-byte rows ask the card for nothing and so
  // succeed even on this unit.
  const Case cases[] = {
      {"a read from block 7's second sector: its replacement", kRead, 8320, 384, 0xFFFFFFFFu, 16,
       {{0x4F, kUnit, 42, kBuffer}}, {}},
      {"a write of 2 sectors", kWrite, 256, 300, 0xFFFFFFFFu, 16, {{0x4E, kUnit, 258, kBuffer}}, {}},
      {"0 bytes: done at once with the card event", kRead, 0, 0, 0, 0, {}, {kDone}},
      {"a write of 0 bytes", kWrite, 0, 0, 0, 0, {}, {kDone}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    set_file(kEventMode | 3, 3, 16384, c.position);
    put_word(kDesc + BIOS_FD(unit), kUnit);
    refuse_ = {0};
    put_word(bios_card_done, 0);
    const u32 record[] = {bios_card_op_state, bios_card_op_descriptor, bios_card_op_buffer, bios_card_op_count,
                          bios_card_op_sector, bios_card_load_phase, bios_card_load_frames};
    // Gives the words distinct values, 0x6100 plus the address, so a store into port 1's record
    // shows. The state word is nonzero too, so a start that read port 1's would be refused as
    // busy.
    for (u32 w : record) set_port_word(w, 1, 0x6100 + w);
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(c.fn, {kDesc, kBuffer, c.count}), c.result);
      EXPECT_EQ(requests_, c.requests);
      EXPECT_EQ(events_, c.events);
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), c.error);
      EXPECT_EQ(word(kDesc + BIOS_FD(position)), c.position);
      EXPECT_EQ(word(bios_card_done), c.count == 0 ? 1u : 0u);
      for (u32 w : record) EXPECT_EQ(port_word(w, 1), 0x6100 + w) << std::hex << w;
    });
  }
}

} // namespace
} // namespace card_files_test
