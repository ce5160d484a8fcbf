// The reverb work-area clear and the overlap tests in every run mode, with
// the transfer control and the event wait as stubs that log what they were
// handed and the block table in guest RAM.
#include "translated/game/sound_driver/guest_game_sound_driver.h"
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kClear = 0x8010030Cu, kOverlapBytes = 0x801004ACu, kOverlapUnits = 0x8010052Cu;
constexpr u32 kTransfer = 0x800FFA90u, kWait = 0x80128C7Cu;
constexpr u32 kTable = 0x80190000u, kEvent = 0xF1000007u, kCallback = 0x80123450u;
constexpr u32 kUnused = 0x80000000u, kLast = 0x40000000u;

struct Piece {
  u32 address, bytes;
  bool operator==(const Piece &) const = default;
};
std::ostream &operator<<(std::ostream &os, const Piece &p) {
  return os << std::hex << "{0x" << p.address << ", 0x" << p.bytes << "}";
}

class ReverbAreaTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("reverb_area.s"), kClear);
    for (u32 t = 0; t < REVERB_TYPES; ++t) put_word(guest_reverb_start_table + 4 * t, 0xF000u + 0x111u * t);
    put_word(guest_sound_addr_shift, 3);
    put_word(transfer_event, kEvent);
    stub(kTransfer, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      const u32 command = at.gpr[4];
      // What a DMA completion would see while the clear runs.
      method_seen_.push_back(c.read_word(transfer_port_mode));
      hook_seen_.push_back(c.read_word(transfer_done_hook));
      if (command == 2) address_ = at.gpr[5];
      if (command == 3) {
        EXPECT_EQ(at.gpr[5], guest_spu_fill_block);
        pieces_.push_back({address_, at.gpr[6]});
      }
      commands_.push_back(command);
      if (give_up_command_ == command && pieces_.size() + (command == 3 ? 0 : 1) == give_up_piece_) c.gpr[2] = (u32)-2;
    });
    stub(kWait, 1);
  }
  void reset_logs() {
    pieces_.clear();
    commands_.clear();
    method_seen_.clear();
    hook_seen_.clear();
  }
  // The block table: {word 0, size} entries.
  void table(std::initializer_list<std::pair<u32, u32>> entries) {
    put_word(guest_sound_memory_table, kTable);
    u32 a = kTable;
    for (const auto &e : entries) {
      put_word(a, e.first);
      put_word(a + 4, e.second);
      a += 8;
    }
  }
  std::vector<Piece> pieces_;
  std::vector<u32> commands_, method_seen_, hook_seen_;
  u32 address_ = 0, give_up_command_ = 0, give_up_piece_ = 0;
};

TEST_F(ReverbAreaTest, ATypeOfTenOrMoreIsRefusedWithoutReadingTheTable) {
  for (u32 type : {10u, 0xFFFFFFFFu, 0x80000000u}) {
    in_all_modes([&](RunMode mode) {
      record_loads_and_gte();
      record_stores();
      EXPECT_EQ(call(kClear, {type}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
      for (const auto &l : loads())
        EXPECT_FALSE(l.address - guest_reverb_start_table < 4 * REVERB_TYPES) << "type " << type;
      EXPECT_TRUE(stub_calls(kTransfer).empty());
    });
  }
}

// The pieces of 1024 bytes and the last one, each a command 2, 1, 3 and a
// wait on the transfer event.
TEST_F(ReverbAreaTest, TheAreaGoesInPiecesOfAtMost1024Bytes) {
  const struct {
    u32 type, start;
    std::vector<Piece> pieces;
  } cases[] = {
      {0, 0x1234, {{0x7FF80, 128}}}, // type 0: the last 16 units whatever its start
      {4, 0xFF80, {{0x7FC00, 1024}}},
      {7, 0xFF7F, {{0x7FBF8, 1024}, {0x7FFF8, 8}}},
      {9, 0xFFFF, {{0x7FFF8, 8}}},
      {2, 0xFE00, {{0x7F000, 1024}, {0x7F400, 1024}, {0x7F800, 1024}, {0x7FC00, 1024}}},
  };
  for (const auto &c : cases) {
    put_word(guest_reverb_start_table + 4 * c.type, c.start);
    put_word(guest_sound_memory_table, 0);
    in_all_modes([&](RunMode mode) {
      reset_logs();
      EXPECT_EQ(call(kClear, {c.type}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(pieces_, c.pieces) << "type " << c.type;
      std::vector<u32> per_piece;
      for (size_t i = 0; i < c.pieces.size(); ++i) per_piece.insert(per_piece.end(), {2, 1, 3});
      EXPECT_EQ(commands_, per_piece);
      ASSERT_EQ(stub_calls(kWait).size(), c.pieces.size());
      for (const auto &w : stub_calls(kWait)) EXPECT_EQ(w.gpr[4], kEvent);
    });
  }
}

// Method 1 becomes DMA for the clear, any other stays; a callback is held
// back so each piece delivers the event, and both come back afterwards.
TEST_F(ReverbAreaTest, TheTransferMethodAndCallbackAreHeldForTheClear) {
  const struct {
    u32 method, hook, method_during;
  } cases[] = {{1, kCallback, 0}, {2, kCallback, 2}, {0, 0, 0}, {1, 0, 0}};
  for (const auto &c : cases) {
    put_word(transfer_port_mode, c.method);
    put_word(transfer_done_hook, c.hook);
    put_word(guest_sound_memory_table, 0);
    in_all_modes([&](RunMode mode) {
      reset_logs();
      EXPECT_EQ(call(kClear, {3}), 0u) << psx_test::run_mode_name(mode);
      for (u32 m : method_seen_) EXPECT_EQ(m, c.method_during);
      for (u32 h : hook_seen_) EXPECT_EQ(h, 0u);
      EXPECT_EQ(word(transfer_port_mode), c.method);
      EXPECT_EQ(word(transfer_done_hook), c.hook);
    });
  }
}

// A start past the end of sound memory would clear for ever, and a command
// that gave up would leave the wait without end: both return -1, with the
// method and callback as they were.
TEST_F(ReverbAreaTest, AStartPastTheEndOrATransferThatGaveUpGivesMinusOne) {
  put_word(guest_sound_memory_table, 0);
  put_word(transfer_port_mode, 1);
  put_word(transfer_done_hook, kCallback);
  for (u32 start : {0x10000u, 0xFFFFFFF0u}) {
    put_word(guest_reverb_start_table + 4 * 5, start);
    in_all_modes([&](RunMode mode) {
      reset_logs();
      EXPECT_EQ(call(kClear, {5}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
      EXPECT_TRUE(commands_.empty());
    });
  }
  put_word(guest_reverb_start_table + 4 * 5, 0xFE00); // four pieces
  const struct {
    u32 command, piece;
    std::vector<u32> commands;
  } cases[] = {{1, 1, {2, 1}}, {1, 3, {2, 1, 3, 2, 1, 3, 2, 1}}, {3, 2, {2, 1, 3, 2, 1, 3}}};
  for (const auto &c : cases) {
    give_up_command_ = c.command;
    give_up_piece_ = c.piece;
    in_all_modes([&](RunMode mode) {
      reset_logs();
      EXPECT_EQ(call(kClear, {5}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
      EXPECT_EQ(commands_, c.commands);
      EXPECT_EQ(stub_calls(kWait).size(), (size_t)(c.piece - 1));
      EXPECT_EQ(word(transfer_port_mode), 1u);
      EXPECT_EQ(word(transfer_done_hook), kCallback);
    });
  }
}

// [A, end of sound memory) against the used blocks, A = 0x8000 bytes
// unless a row gives another; both compares are unsigned.
TEST_F(ReverbAreaTest, TheOverlapTestsWalkTheBlockTable) {
  const struct {
    const char *what;
    std::vector<std::pair<u32, u32>> entries;
    u32 expected;
    u32 at = 0x8000;
  } cases[] = {
      {"the last entry first", {{kLast | 0x1010, 0x7EFF0}}, 0},
      {"a block far above", {{0x1000, 0x100}, {0x70000, 0x10}, {kLast | 0x70010, 0x10}}, 1},
      {"a block ending at A", {{0x7000, 0x1000}, {kLast | 0x9000, 0x100}}, 0},
      {"a block across A", {{0x7000, 0x1001}, {kLast, 0}}, 1},
      {"a block starting at A", {{0x8000, 0x10}, {kLast, 0}}, 1},
      {"unused entries skipped, the last mark too", {{kUnused | 0x9000, 0x10}, {kUnused | kLast, 0}, {0x100, 0x10},
                                                     {0xC0009000u, 0}, {kLast, 0}}, 0},
      {"an unused entry before a used one", {{kUnused | kLast | 0x100, 0}, {0x30009000u, 0x10}, {kLast, 0}}, 1},
      {"bits 28-29 are no address", {{0x30007000u, 0x1000}, {kLast, 0}}, 0},
      {"a block below A whose end has the top bit", {{0x7000, 0xF0000000u}, {kLast, 0}}, 1},
      {"a block below an A with the top bit", {{0x7000, 0x10}, {kLast, 0}}, 0, 0x80000000u},
  };
  for (const auto &c : cases) {
    table({});
    u32 a = kTable;
    for (const auto &e : c.entries) {
      put_word(a, e.first);
      put_word(a + 4, e.second);
      a += 8;
    }
    in_all_modes([&](RunMode mode) {
      record_stores();
      EXPECT_EQ(call(kOverlapBytes, {c.at}), c.expected) << c.what << ", " << psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kOverlapUnits, {c.at >> 3}), c.expected) << c.what;
      EXPECT_TRUE(stores().empty());
    });
  }
  put_word(guest_sound_memory_table, 0);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kOverlapBytes, {0}), 0u);
    EXPECT_EQ(call(kOverlapUnits, {0}), 0u);
  });
}

// The overlap test sees entry 0 even though type 0 clears the last 16 units.
TEST_F(ReverbAreaTest, AnAreaInUseIsRefusedWithNothingChanged) {
  put_word(guest_reverb_start_table, 0x1000); // bytes 0x8000 up
  put_word(guest_reverb_start_table + 4 * 6, 0x1100);
  put_word(transfer_port_mode, 1);
  put_word(transfer_done_hook, kCallback);
  table({{0x9000, 0x100}, {kLast | 0x9100, 0x76F00}});
  for (u32 type : {0u, 6u}) {
    in_all_modes([&](RunMode mode) {
      reset_logs();
      record_stores();
      EXPECT_EQ(call(kClear, {type}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
      EXPECT_TRUE(commands_.empty());
      for (const auto &s : stores()) EXPECT_GE(s.address, 0x801FF000u) << "only the stack";
    });
  }
}

} // namespace
