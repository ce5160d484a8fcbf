// The asynchronous directory load: the header read request, then one frame
// a completion through the handler's state 4, over a fake card.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "tests/translated/bios/card_engine/card_fixture.h"

#include <string>

namespace card_engine_test {
namespace {

constexpr u32 kRequest = 0xBFC016C0u;
// Where entry 99 of port 1 would lie if a link were followed without a range check; it is well
// past the 15 entries of the cache.
constexpr u32 kPastCache = bios_card_directory + 480 + 32 * 99;
constexpr Event kDone{bios_card_event_class, 4}, kError{bios_card_event_class, 0x8000};
constexpr Event kNoHeader{bios_card_event_class, 0x2000};

// An entry as the cache holds it: state in word 0, size at 4, a 16-bit link at 8 and 20 name bytes
// from 10 on.
struct Cached {
  u32 state;
  s32 size;
  s16 link;
  std::string name;
  bool operator==(const Cached &) const = default;
};

// Pads with zero bytes to the 20 that cached() reads; s may have 20 characters at most, or the
// subtraction wraps.
std::string name_bytes(const std::string &s) { return s + std::string(20 - s.size(), '\0'); }

class LoadTest : public CardEngineTest {
 protected:
  void SetUp() override {
    CardEngineTest::SetUp();
    channel_ = 0x10;
    MemcardImage &c = start_cards_[1];
    // Three blocks of 8192 bytes, linked 2, 4, 9, where the link -1 ends the chain: the card's
    // intact file.
    c.set_entry(2, {0x51, 24576, 4, "SAVE"});
    c.set_entry(4, {0x52, 0, 9, ""});
    c.set_entry(9, {0x53, 0, -1, ""});
    c.set_entry(6, {0x52, 0, -1, "ORPHAN"});
    // A file of two blocks whose second is marked free, so the chain breaks in the middle.
    c.set_entry(7, {0x51, 16384, 8, "LIVE"});
    c.set_entry(8, {0xA0, 0, -1, ""});
    c.set_entry(10, {0xA1, 16384, 11, "GONE"});
    c.set_entry(11, {0xA3, 0, -1, ""});
    c.set_entry(13, {0x51, 24576, 99, "BAD"});
    c.frame(0)[127] ^= 0x5A; // the header's check byte is not tested
    // Slot 3 names sector 0x012C = 300, low byte first; seal() gives the frame the check byte it
    // needs to be accepted.
    c.frame(16 + 3)[0] = 0x2C, c.frame(16 + 3)[1] = 0x01, c.frame(16 + 3)[2] = c.frame(16 + 3)[3] = 0;
    c.seal(16 + 3);
    c.frame(16 + 5)[0] = 0x77; // a broken-sector frame with a wrong check byte
    for (u32 i = 0; i < 64; ++i) cpu.write_byte(kPastCache + i, (u8)(0xC0 + i));
  }
  // The cache and list as a previous load left them; the port idle.
  void fresh_port() {
    // Recognisable old values, so whatever the load does not reset shows.
    for (u32 i = 0; i < 480; ++i) cpu.write_byte(bios_card_directory + 480 + i, (u8)(i * 3 + 7));
    for (u32 i = 0; i < 20; ++i) put_word(bios_card_broken_sectors + 80 + 4 * i, 0x700 + i);
    for (u32 w : {bios_card_flags, bios_card_flag1, bios_card_flag2, bios_card_flag3}) put_word(w, 0);
    put_word(bios_card_done, 0);
    set_port_word(bios_card_op_state, 1, 0);
    set_port_word(bios_card_load_phase, 1, 0);
    set_port_word(bios_card_load_frames, 1, 0x55);
  }
  bool cache_as_before() {
    for (u32 i = 0; i < 480; ++i)
      if ((u8)cpu.read_byte(bios_card_directory + 480 + i) != (u8)(i * 3 + 7)) return false;
    return true;
  }
  Cached cached(u32 e) {
    const u32 a = bios_card_directory + 480 + 32 * e;
    std::string name;
    for (u32 i = 0; i < 20; ++i) name += (char)cpu.read_byte(a + 10 + i);
    return {word(a), (s32)word(a + 4), (s16)cpu.read_half(a + 8), name};
  }
  void expect_port_idle() {
    EXPECT_EQ(port_word(bios_card_op_state, 1), 0u);
    EXPECT_EQ(port_word(bios_card_load_phase, 1), 0u);
    EXPECT_EQ(port_word(bios_card_load_frames, 1), 0u);
  }
  std::vector<u32> flags() {
    std::vector<u32> out;
    for (u32 w : {bios_card_flags, bios_card_flag1, bios_card_flag2, bios_card_flag3}) out.push_back(word(w));
    return out;
  }
  // Starts the load and lets the card complete every transfer.
  void run_load() {
    begin_mode();
    // The request itself starts sector 0 and returns; later sectors are requested from the
    // completions that complete_all() runs.
    EXPECT_EQ(call(kRequest, {0x10}), 1u);
    complete_all();
  }
};

TEST_F(LoadTest, AWellFormedCardLoadsIn36Requests) {
  fresh_port();
  in_all_modes([&](RunMode) {
    run_load();
    ASSERT_EQ(requests_.size(), 36u);
    // One request a sector, 0 to 35: the header, 15 directory frames and 20 broken-sector frames,
    // all read into the port's one frame buffer, so the handler must use a frame before it asks
    // for the next.
    for (u32 k = 0; k < 36; ++k) EXPECT_EQ(requests_[k], (Request{0x4F, 0x10, k, bios_card_frame_buffer + 128})) << k;
    EXPECT_EQ(events_, (std::vector<Event>{kDone}));
    EXPECT_EQ(word(bios_card_done), 1u);
    EXPECT_EQ(flags(), (std::vector<u32>{0, 0, 0, 0}));
    expect_port_idle();
    const Cached free_entry{0xA0, 0, -1, name_bytes("")};
    EXPECT_EQ(cached(0), free_entry);
    EXPECT_EQ(cached(2), (Cached{0x51, 24576, 4, name_bytes("SAVE")}));
    EXPECT_EQ(cached(4), (Cached{0x52, 0, 9, name_bytes("")}));
    EXPECT_EQ(cached(9), (Cached{0x53, 0, -1, name_bytes("")}));
    EXPECT_EQ(cached(6), (Cached{0xA0, 0, -1, name_bytes("ORPHAN")})) << "unreached, its name kept";
    // Freeing this file also zeroes its first name byte. The explicit length 4 keeps the leading
    // zero, which would end a plain C string at once.
    EXPECT_EQ(cached(7), (Cached{0xA0, 0, -1, name_bytes(std::string("\0IVE", 4))})) << "ran into a free block";
    EXPECT_EQ(cached(10), (Cached{0xA0, 0, -1, name_bytes("GONE")})) << "a deleted file is swept";
    EXPECT_EQ(cached(11), free_entry);
    EXPECT_EQ(cached(13), (Cached{0x51, 24576, 99, name_bytes("BAD")})) << "link 99 ends the chain";
    for (u32 i = 0; i < 64; ++i) EXPECT_EQ((u8)cpu.read_byte(kPastCache + i), (u8)(0xC0 + i));
    // Slot 5 had a wrong check byte, so it stays 0xFFFFFFFF like the empty ones.
    for (u32 i = 0; i < 20; ++i)
      EXPECT_EQ(word(bios_card_broken_sectors + 80 + 4 * i), i == 3 ? 300u : 0xFFFFFFFFu) << "slot " << i;
  });
}

// The flipped bit spoils the check byte of directory frames 1 to 15, so the entries keep the free
// state that the header's completion gave them; nothing is reported as an error.
TEST_F(LoadTest, BadFramesAreSkippedAndTheLoadGoesOn) {
  for (u32 s = 1; s < 16; ++s) start_cards_[1].frame(s)[127] ^= 1;
  fresh_port();
  in_all_modes([&](RunMode) {
    run_load();
    EXPECT_EQ(requests_.size(), 36u);
    EXPECT_EQ(events_, (std::vector<Event>{kDone}));
    for (u32 e = 0; e < 15; ++e) EXPECT_EQ(cached(e), (Cached{0xA0, 0, -1, name_bytes("")})) << e;
    expect_port_idle();
  });
}

// A negative size gives no blocks past the first (signed, truncating), a
// link of -1 none either: what those links name is swept.
TEST_F(LoadTest, SizesAndLinksAreReadSigned) {
  // Blocks are the size / 8192: -16384 gives -2 and -8192 gives -1, so the links 3 and 14 are not
  // followed and those entries count as unreached. The files themselves stay in the cache.
  MemcardImage &c = start_cards_[1];
  c.set_entry(1, {0x51, -16384, 3, "NEG"});
  c.set_entry(3, {0x52, 0, -1, "X3"});
  c.set_entry(5, {0x51, 8192, -1, "ONE"});
  c.set_entry(12, {0x51, -8192, 14, "M1"});
  c.set_entry(14, {0x52, 0, -1, "X14"});
  fresh_port();
  in_all_modes([&](RunMode) {
    run_load();
    EXPECT_EQ(events_, (std::vector<Event>{kDone}));
    EXPECT_EQ(cached(1), (Cached{0x51, -16384, 3, name_bytes("NEG")}));
    EXPECT_EQ(cached(3), (Cached{0xA0, 0, -1, name_bytes("X3")}));
    EXPECT_EQ(cached(5), (Cached{0x51, 8192, -1, name_bytes("ONE")}));
    EXPECT_EQ(cached(12), (Cached{0x51, -8192, 14, name_bytes("M1")}));
    EXPECT_EQ(cached(14), (Cached{0xA0, 0, -1, name_bytes("X14")}));
    EXPECT_EQ(cached(2), (Cached{0x51, 24576, 4, name_bytes("SAVE")}));
  });
}

// One header spoils the second byte and the other the first, so both are tested. The old cache
// survives, so it is reset after the header has been recognised.
TEST_F(LoadTest, AHeaderWithoutMcEndsWithEvent2000AndFlag3) {
  for (const char *header : {"M\x42", "NC"}) {
    SCOPED_TRACE(header);
    start_cards_[1].frame(0)[0] = (u8)header[0], start_cards_[1].frame(0)[1] = (u8)header[1];
    fresh_port();
    in_all_modes([&](RunMode) {
      run_load();
      EXPECT_EQ(requests_.size(), 1u);
      EXPECT_EQ(events_, (std::vector<Event>{kNoHeader}));
      EXPECT_EQ(word(bios_card_done), 0u);
      EXPECT_EQ(flags(), (std::vector<u32>{0, 0, 1, 0}));
      EXPECT_TRUE(cache_as_before());
      expect_port_idle();
    });
  }
}

// Entry e comes from sector e + 1, so entry 2 is known once sector 3 was read and entry 6 once
// sector 7 was. The sweep needs all 15 directory frames and so has run when sector 16 is refused.
TEST_F(LoadTest, ARefusedRequestEndsTheLoadWithTheErrorEvent) {
  struct Case {
    const char *what;
    u32 refused; // request number
    u32 done;
    std::vector<u32> flags;
    bool swept;
  };
  const Case cases[] = {
      {"sector 1", 1, 0, {1, 0, 0, 0}, false},
      {"sector 9", 9, 0, {1, 0, 0, 0}, false},
      {"sector 16, the first broken-sector frame", 16, 1, {0, 0, 0, 0}, true},
      {"sector 20", 20, 0, {1, 0, 0, 0}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    refuse_ = {c.refused};
    fresh_port();
    in_all_modes([&](RunMode) {
      run_load();
      EXPECT_EQ(requests_.size(), c.refused + 1);
      EXPECT_EQ(events_, (std::vector<Event>{kError}));
      EXPECT_EQ(word(bios_card_done), c.done);
      EXPECT_EQ(flags(), c.flags);
      expect_port_idle();
      EXPECT_EQ(cached(2).state, c.swept || c.refused > 3 ? 0x51u : 0xA0u);
      EXPECT_EQ(cached(6).state, c.swept ? 0xA0u : c.refused > 7 ? 0x52u : 0xA0u) << "swept once complete";
      // The broken-sector list is reset by the time the sweep has run; a load that ends earlier
      // leaves the old list in place.
      EXPECT_EQ(word(bios_card_broken_sectors + 80 + 4 * 19), c.swept ? 0xFFFFFFFFu : 0x700u + 19);
    });
  }
}

TEST_F(LoadTest, ACallbackEndsTheLoadWithItsEvent) {
  struct Case {
    u32 entry, spec;
    std::vector<u32> flags;
  };
  const Case cases[] = {{0xBFC01570u, 0x8000, {1, 0, 0, 0}},
                        {0xBFC015E0u, 0x100, {0, 1, 0, 0}},
                        {0xBFC01650u, 0x2000, {0, 0, 1, 0}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.spec);
    raise_ = {{5, c.entry}}; // while directory frame 5 is read
    fresh_port();
    in_all_modes([&](RunMode) {
      run_load();
      // Requests 0 to 5 were made; the callback ends the port's operation, so no seventh follows.
      // Entry 2 came from sector 3, entry 6 would have come from sector 7.
      EXPECT_EQ(requests_.size(), 6u);
      EXPECT_EQ(events_, (std::vector<Event>{{bios_card_event_class, c.spec}}));
      EXPECT_EQ(flags(), c.flags);
      EXPECT_EQ(cached(2), (Cached{0x51, 24576, 4, name_bytes("SAVE")})) << "the frames read so far stay";
      EXPECT_EQ(cached(6).state, 0xA0u) << "still as the header reset it";
      expect_port_idle();
    });
  }
}

// A refused read leaves state and phase at 0, so that a later completion is not taken for a load
// step. The counter keeps 0x55 either way.
TEST_F(LoadTest, TheRequestTakesThePortOnlyWhenTheReadStarts) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    refuse_ = refused ? std::set<u32>{0} : std::set<u32>{};
    fresh_port();
    set_port_word(bios_card_op_descriptor, 0, 0x77u);
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kRequest, {0x10}), refused ? 0u : 1u);
      EXPECT_EQ(requests_, (std::vector<Request>{{0x4F, 0x10, 0, bios_card_frame_buffer + 128}}));
      EXPECT_EQ(port_word(bios_card_op_state, 1), refused ? 0u : 4u);
      EXPECT_EQ(port_word(bios_card_load_phase, 1), refused ? 0u : 1u);
      EXPECT_EQ(port_word(bios_card_load_frames, 1), 0x55u) << "the counter is the step's";
      EXPECT_EQ(port_word(bios_card_op_state, 0), 0u);
      EXPECT_EQ(port_word(bios_card_op_descriptor, 0), 0x77u) << "the word past the state table untouched";
      EXPECT_TRUE(events_.empty());
    });
  }
}

// The port is the channel divided by 16, signed and truncating toward 0:
// a negative channel a program passes names port 0 from -15 up and the
// words before the tables from -16 down.
TEST_F(LoadTest, TheRequestDividesANegativeChannelSigned) {
  // The rows sit on both sides of the boundary: -15 / 16 is 0, -16 / 16 is -1. A shift would give
  // -1 for the first two and -2 for -17.
  const struct {
    u32 channel;
    s32 port;
  } cases[] = {{0xFFFFFFFFu, 0}, {0xFFFFFFF1u, 0}, {0xFFFFFFF0u, -1}, {0xFFFFFFEFu, -1}, {0x1Fu, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.channel);
    // For port -1 the unsigned product wraps and the address is the word just before the table.
    const u32 state = bios_card_op_state + 4 * (u32)c.port, phase = bios_card_load_phase + 4 * (u32)c.port;
    put_word(state, 0x99);
    put_word(phase, 0x98);
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kRequest, {c.channel}), 1u);
      EXPECT_EQ(requests_, (std::vector<Request>{{0x4F, c.channel, 0, bios_card_frame_buffer + 128 * (u32)c.port}}));
      EXPECT_EQ(word(state), 4u);
      EXPECT_EQ(word(phase), 1u);
    });
  }
}

TEST_F(LoadTest, AnUnknownPhaseChangesNothing) {
  fresh_port();
  // State 4 leads to the load step, but phase 7 is none it knows, so the completion makes no
  // request, delivers nothing and leaves the port taken.
  set_port_word(bios_card_op_state, 1, 4);
  set_port_word(bios_card_load_phase, 1, 7);
  in_all_modes([&](RunMode) {
    begin_mode();
    call(kHandler);
    EXPECT_TRUE(requests_.empty());
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(port_word(bios_card_op_state, 1), 4u);
    EXPECT_TRUE(cache_as_before());
  });
}

} // namespace
} // namespace card_engine_test
