// The port lock, the guarded directory update with its two-pass write-back,
// the auto-format flag exchange and the card busy test.
#include "tests/translated/bios/card_files/card_files_fixture.h"

namespace card_files_test {
namespace {

constexpr u32 kExchange = 0xBFC017C0u, kBusy = 0xBFC017D0u, kMarks = 0x80040000u, kDesc = 0x80041000u;
constexpr u32 kFrameBuffer1 = bios_card_frame_buffer + 128;
constexpr u32 kTop = card_engine_test::kStackTop;

struct UpdateCase;

class DirUpdateTest : public CardFilesTest {
 protected:
  void run_update(const UpdateCase &c);
  void SetUp() override {
    CardFilesTest::SetUp();
    channel_ = 0x10;
    for (u32 e = 0; e < 15; ++e) set_entry(1, e, 0x51 + e, 0x2000 * e, (s16)(e + 1), "ENTRY" + std::to_string(e));
    // Stale bytes a frame read left in the buffer.
    for (u32 i = 0; i < 128; ++i) cpu.write_byte(kFrameBuffer1 + i, (u8)(i * 11 + 7));
  }
  void set_marks(std::initializer_list<std::pair<u32, u32>> marks) {
    for (u32 e = 0; e < 15; ++e) put_word(kMarks + 4 * e, 0x60 + e); // never 0x51 or 0x52
    for (auto [e, m] : marks) put_word(kMarks + 4 * e, m);
    put_word(kMarks + 4 * 15, 0x52); // past the marks: the passes end at entry 14
  }
  // The frame the write-back leaves for entry e: the entry, the stale
  // bytes, the check byte.
  std::vector<u8> frame_of(u32 e) {
    std::vector<u8> f = ram(entry(1, e), 32);
    for (u32 i = 32; i < 127; ++i) f.push_back((u8)(i * 11 + 7));
    u8 x = 0;
    for (u8 b : f) x ^= b;
    f.push_back(x);
    return f;
  }
};

// Runs the update on each case and checks the requests and the frames.
struct UpdateCase {
  const char *what;
  std::initializer_list<std::pair<u32, u32>> marks;
  std::set<u32> refuse;
  std::map<u32, u32> fail;
  u32 result;
  std::vector<Request> requests;
};

void DirUpdateTest::run_update(const UpdateCase &c) {
  SCOPED_TRACE(c.what);
  set_marks(c.marks);
  refuse_ = c.refuse;
  fail_ = c.fail;
  in_all_modes([&](RunMode mode) {
    begin_mode();
    EXPECT_EQ(call(kUpdate, {0x10, kMarks}), c.result) << psx_test::run_mode_name(mode);
    EXPECT_EQ(requests_, c.requests);
    for (u32 i = 0; i < c.requests.size(); ++i) {
      const Request &r = c.requests[i];
      if (r.fn != 0x4E || refuse_.count(i)) continue;
      EXPECT_EQ(cards_[1].frame_bytes(r.sector), frame_of(r.sector - 1)) << "sector " << r.sector;
    }
    for (u32 s = 1; s < 16; ++s) {
      bool written = false;
      for (u32 i = 0; i < c.requests.size(); ++i) written |= c.requests[i].sector == s && !refuse_.count(i);
      if (!written) { EXPECT_EQ(cards_[1].frame_bytes(s), start_cards_[1].frame_bytes(s)) << "sector " << s; }
    }
  });
}

constexpr u32 kFb = kFrameBuffer1;

TEST_F(DirUpdateTest, WritesTheMarkedFramesInTwoPasses) {
  const UpdateCase cases[] = {
      {"0x52 at 4 and 7 first, then 0x51 at 3; 0x53 at 9 stays", {{3, 0x51}, {4, 0x52}, {7, 0x52}, {9, 0x53}}, {}, {},
       0, {write(0x10, 5, kFb), write(0x10, 8, kFb), status(0x10), write(0x10, 4, kFb), status(0x10)}},
      {"no marks: one status request a pass", {}, {}, {}, 0, {status(0x10), status(0x10)}},
  };
  for (const UpdateCase &c : cases) run_update(c);
}

// A failed step comes back through the context restore.
TEST_F(DirUpdateTest, AFailedStepEndsTheUpdateWithOne) {
  const UpdateCase cases[] = {
      {"the second frame of pass 1 refused", {{2, 0x52}, {5, 0x52}, {9, 0x52}, {1, 0x51}}, {1}, {}, 1,
       {write(0x10, 3, kFb), write(0x10, 6, kFb)}},
      {"the closing wait of pass 1 fails", {{2, 0x52}, {1, 0x51}}, {}, {{1, 1}}, 1, {write(0x10, 3, kFb), status(0x10)}},
      {"the closing request of pass 1 refused", {{2, 0x52}, {1, 0x51}}, {1}, {}, 1, {write(0x10, 3, kFb), status(0x10)}},
      {"a frame of pass 2 completes with a failure", {{2, 0x52}, {1, 0x51}}, {}, {{2, 2}}, 1,
       {write(0x10, 3, kFb), status(0x10), write(0x10, 2, kFb)}},
      {"the closing request of pass 2 refused", {{1, 0x51}}, {2}, {}, 1,
       {status(0x10), write(0x10, 2, kFb), status(0x10)}},
  };
  for (const UpdateCase &c : cases) run_update(c);
}

TEST_F(DirUpdateTest, ThePortLockHoldsThePortWhileTheRequestIsPending) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "accepted");
    refuse_ = refused ? std::set<u32>{0} : std::set<u32>{};
    set_port_word(bios_card_op_state, 0, 5);
    set_port_word(bios_card_op_state, 1, 6);
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kLock, {0x10}), refused ? 0u : 1u);
      EXPECT_EQ(port_word(bios_card_op_state, 1), refused ? 0u : 1u);
      EXPECT_EQ(port_word(bios_card_op_state, 0), 5u);
      EXPECT_EQ(requests_, std::vector<Request>{status(0x10)});
    });
  }
}

// The lock's channel is a kernel call's argument (the game's card check
// passes its caller's): the unit / 16 truncating toward 0 names port 0 for
// -1, the auto-format flag before port 0's state word for -16, and a word
// outside RAM for 0x80000001 (port -0x7FFFFFF), whose stores are dropped.
// The kernel refuses a channel from 0x20 up.
TEST_F(DirUpdateTest, ThePortLockDividesANegativeChannelSigned) {
  const struct {
    u32 channel, word;
  } cases[] = {{0xFFFFFFFFu, bios_card_op_state}, {0xFFFFFFF0u, bios_card_auto_format},
               {0x80000001u, bios_card_op_state + 4 - 0x20000000u}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.channel);
    refuse_ = {0};
    put_word(bios_card_auto_format, 7);
    set_port_word(bios_card_op_state, 0, 5);
    set_port_word(bios_card_op_state, 1, 6);
    record_stores();
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kLock, {c.channel}), 0u);
      EXPECT_EQ(requests_, std::vector<Request>{status(c.channel)});
      std::vector<std::pair<u32, u32>> outside_frame;
      for (const psx_test::Access &s : stores())
        if (s.address + 64 < kTop || s.address >= kTop) outside_frame.push_back({s.address, s.value});
      EXPECT_EQ(outside_frame, (std::vector<std::pair<u32, u32>>{{c.word, 1}, {c.word, 0}}));
      EXPECT_EQ(word(bios_card_auto_format), c.word == bios_card_auto_format ? 0u : 7u);
      EXPECT_EQ(port_word(bios_card_op_state, 0), c.word == bios_card_op_state ? 0u : 5u);
      EXPECT_EQ(port_word(bios_card_op_state, 1), 6u);
    });
  }
}

TEST_F(DirUpdateTest, TheAutoFormatExchangeReturnsTheOldFlag) {
  put_word(bios_card_auto_format, 0);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kExchange, {1}), 0u);
    EXPECT_EQ(call(kExchange, {0}), 1u);
    EXPECT_EQ(word(bios_card_auto_format), 0u);
  });
}

// No routine and no table slot calls the busy test; the descriptor's unit
// is divided by 16 truncating toward 0: -1 and -15 name port 0, -16 the
// word before its state word (the auto-format flag), and a path's unit with
// its top bit ("bu80000001", port -0x7FFFFFF) a word outside RAM, which
// reads 0.
TEST_F(DirUpdateTest, TheBusyTestResetsTheEventsOnlyOnAnIdlePort) {
  struct Case {
    u32 channel, state0, state1, result, resets;
    u32 flag = 0; // the auto-format flag
  };
  const Case cases[] = {{0x10, 0, 3, 1, 0},         {0x10, 3, 0, 0, 1},         {0x00, 0, 3, 0, 1},
                        {0x00, 1, 0, 1, 0},         {0xFFFFFFFFu, 3, 0, 1, 0},  {0xFFFFFFF1u, 0, 3, 0, 1},
                        {0xFFFFFFF0u, 0, 0, 1, 0, 1}, {0xFFFFFFF0u, 3, 3, 0, 1}, {0x80000001u, 3, 3, 0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.channel << " " << c.state0 << c.state1 << c.flag);
    put_word(kDesc + 4, c.channel);
    set_port_word(bios_card_op_state, 0, c.state0);
    set_port_word(bios_card_op_state, 1, c.state1);
    put_word(bios_card_auto_format, c.flag);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kBusy, {kDesc}), c.result);
      EXPECT_EQ(stub_calls(card_engine_test::kEventReset).size(), c.resets);
    });
  }
}

} // namespace
} // namespace card_files_test
