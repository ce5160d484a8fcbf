// The movie-decoder reset, start-up and coefficient tables.
#include "tests/translated/game/mdec/mdec_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace mdec_test;
using psx_test::run_mode_name;

constexpr u32 kStartUp = 0x8012521Cu, kReadBack = 0x80125250u, kLoad = 0x801252DCu, kReset = 0x801254DCu;
constexpr u32 kQuantCommand = 0x40000001u, kScaleCommand = 0x60000000u;
constexpr u32 kPrinted = 0x11u; // what the print stub answers
constexpr u32 kIn = 0x80060000u, kOut = 0x80061000u;

std::vector<Io> reset_without_read() {
  return {wr(kControl, 0x80000000u), wr(kChcr0, 0), wr(kChcr1, 0), wr(kControl, 0x60000000u)};
}
std::vector<Io> both_blocks() {
  return std::vector<Io>{rd(kControl)} + input_transfer(guest_mdec_quant_block, kQuantCommand, 32) +
         std::vector<Io>{rd(kControl)} + input_transfer(guest_mdec_scale_block, kScaleCommand, 32);
}

class MdecTableTest : public MdecDriverTest {
 protected:
  void SetUp() override {
    MdecDriverTest::SetUp();
    load_listing(PSX_LISTING("mdec_tables.s"), kStartUp);
    load_listing(PSX_LISTING("mdec_reset.s"), kReset);
    // The image's blocks: a command word, then words that differ per index.
    put_word(guest_mdec_quant_block, kQuantCommand);
    put_word(guest_mdec_scale_block, kScaleCommand);
    for (u32 i = 0; i < 32; ++i) {
      put_word(guest_mdec_quant_luma + 4 * i, 0x51000000u + i);
      put_word(guest_mdec_scale_table + 4 * i, 0x5C000000u + i);
    }
    // The interrupt start notes how many device accesses came before it.
    stub(kInterruptsStart, 0, psx_test::kCallerSaved,
         [this](CPUState &, const psx_test::StubCall &) { started_after_.push_back(io().size()); });
  }
  void each_case(const std::function<void(RunMode)> &body) {
    each_mode([&](RunMode mode) {
      started_after_.clear();
      body(mode);
    });
  }

  std::vector<size_t> started_after_;
};

// Mode 0 resets and sends both blocks, mode 1 resets with one read of
// DMA 1's control, any other mode only prints its number. The start-up
// restarts the interrupt system for mode 0 only, before the reset, and
// returns what the reset leaves in v0.
TEST_F(MdecTableTest, ResetAndStartUpByMode) {
  struct Case {
    u32 mode;
    std::vector<Io> io;
    bool prints;
    u32 v0; // 0: not looked at
  };
  const Case cases[] = {
      {0, reset_without_read() + both_blocks(), false, 0},
      {1, hardware_reset(), false, 0x60000000u},
      {2, {}, true, kPrinted},
      {0xFFFFFFFFu, {}, true, kPrinted},
      {0x100u, {}, true, kPrinted},
  };
  for (const Case &k : cases) {
    for (const u32 routine : {kReset, kStartUp}) {
      each_case([&](RunMode mode) {
        const u32 v0 = call(routine, {k.mode});
        EXPECT_EQ(io(), k.io) << std::hex << routine << ' ' << k.mode << ' ' << run_mode_name(mode);
        if (k.v0) {
          EXPECT_EQ(v0, k.v0);
        }
        ASSERT_EQ(stub_calls(kPrint).size(), k.prints ? 1u : 0u);
        if (k.prints) {
          EXPECT_EQ(stub_calls(kPrint)[0].gpr[4], guest_mdec_reset_mode_format);
          EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], k.mode);
        }
        const bool restarts = routine == kStartUp && k.mode == 0;
        EXPECT_EQ(started_after_, restarts ? std::vector<size_t>{0} : std::vector<size_t>{});
        if (restarts) {
          EXPECT_EQ(stub_calls(kInterruptsStart)[0].gpr[4], 0u);
        }
      });
    }
  }
}

// The read-back copies both quantisation tables and the scale table,
// without their command words, into exactly 256 bytes.
TEST_F(MdecTableTest, ReadBackCopiesTheTables) {
  put_word(kOut - 4, 0xFEEDFACEu);
  put_word(kOut + MDEC_TABLES_BYTES, 0xFEEDFACEu);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kReadBack, {kOut}), kOut) << run_mode_name(mode);
    for (u32 i = 0; i < 32; ++i) {
      EXPECT_EQ(word(kOut + 4 * i), 0x51000000u + i) << i;
      EXPECT_EQ(word(kOut + MDEC_TABLES_SCALE + 4 * i), 0x5C000000u + i) << i;
    }
    EXPECT_EQ(word(kOut - 4), 0xFEEDFACEu);
    EXPECT_EQ(word(kOut + MDEC_TABLES_BYTES), 0xFEEDFACEu);
    EXPECT_TRUE(io().empty());
  });
}

// A load replaces the quantisation tables for good (command words and
// scale table stay) and sends both blocks; the read-back then gives them.
TEST_F(MdecTableTest, LoadReplacesTheQuantisationTables) {
  for (u32 i = 0; i < 64; ++i) put_word(kIn + 4 * i, 0xB0000000u + i); // the scale half is not read
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kLoad, {kIn}), kIn) << run_mode_name(mode);
    EXPECT_EQ(io(), both_blocks());
    EXPECT_EQ(word(guest_mdec_quant_block), kQuantCommand);
    EXPECT_EQ(word(guest_mdec_scale_block), kScaleCommand);
    EXPECT_EQ(call(kReadBack, {kOut}), kOut);
    for (u32 i = 0; i < 32; ++i) {
      EXPECT_EQ(word(guest_mdec_quant_luma + 4 * i), 0xB0000000u + i) << i;
      EXPECT_EQ(word(kOut + 4 * i), 0xB0000000u + i) << i;
      EXPECT_EQ(word(kOut + MDEC_TABLES_SCALE + 4 * i), 0x5C000000u + i) << i;
    }
  });
}

} // namespace
