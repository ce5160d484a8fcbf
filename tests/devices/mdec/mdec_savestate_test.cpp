// The savestate section: layout size, exact round trip, and refusal of
// sections that do not fit, without touching the running decoder.
#include "tests/devices/mdec/mdec_fixture.h"

#include <cstring>
#include <functional>

#include "core/cpu/cpu.h"
#include "core/cpu/le.h"

namespace mdec_test {
namespace {

class MdecSavestate : public MdecTest {
protected:
  // 768 bytes of output (8 already read) and a decode command that has 10
  // of its 40 parameter half-words.
  static void busy_with_output_pending() {
    decode(kDepth24, dc_macroblock(120, -50, 300));
    read_output(8);
    mdec_write(kData, 1u << 29 | kDepth15 << 27 | 20);
    for (u32 i = 0; i < 5; ++i) mdec_write(kData, 0x00010000u * i + 7);
  }
};

TEST_F(MdecSavestate, RoundTripIsExact) {
  upload_dc_scale(0x2000);
  psx_cycle_count = 100000;
  busy_with_output_pending();
  psx_cycle_count += 12345;
  ASSERT_EQ(state().input_count, 10u);
  ASSERT_EQ(state().output_size, 768u);
  const auto saved = snapshot();
  EXPECT_EQ(saved.size(), 1128u);
  const auto output = read_output(760);

  mdec_write(kStatus, 0x80000000u);
  upload_dc_scale(0x1234);
  decode(kDepth8, dc_block(3));
  psx_cycle_count = 50000000;

  ASSERT_EQ(mdec_snapshot_read(saved.data(), (u32)saved.size()), 1);
  EXPECT_EQ(snapshot(), saved);
  EXPECT_EQ(mdec_color_age_cycles(), 12345u);
  EXPECT_EQ(read_output(760), output);

  for (int i = 0; i < 15; ++i) mdec_write(kData, 0xFE00FE00u);
  EXPECT_EQ(state().busy, 0u) << "the restored command completes";
  EXPECT_EQ(state().decode_input_end, 40u);
}

TEST_F(MdecSavestate, RefusedSectionsChangeNothing) {
  busy_with_output_pending();
  const auto good = snapshot();
  const u32 fixed = 340;

  // A different running state, so a partial restore would show.
  mdec_write(kStatus, 0x80000000u);
  upload_dc_scale(0x0F00);
  decode(kDepth15 | kSigned, dc_macroblock(1, 2, 3));
  const auto before = snapshot();

  using Edit = std::function<void(std::vector<u8> &)>;
  struct Case {
    const char *name;
    Edit edit;
  } cases[] = {
      {"version 2", [](auto &b) { psx_le_put32(b.data(), 2); }},
      {"339 bytes", [](auto &b) { b.resize(339); }},
      {"tail one byte short", [](auto &b) { b.pop_back(); }},
      {"expected_halfwords beyond any command", [](auto &b) { psx_le_put32(b.data() + 8, 0xFFFFu * 2 + 1); }},
      {"expected_halfwords huge", [](auto &b) { psx_le_put32(b.data() + 8, 0x7FFFFFFFu); }},
      {"input_count above 0x400000", [](auto &b) { psx_le_put32(b.data() + 324, 0x400001u); }},
      {"output_size above 0x800000", [](auto &b) { psx_le_put32(b.data() + 328, 0x800001u); }},
      {"output_size below output_pos", [](auto &b) { psx_le_put32(b.data() + 48, 769); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto bad = good;
    c.edit(bad);
    EXPECT_EQ(mdec_snapshot_read(bad.data(), (u32)bad.size()), 0);
    EXPECT_EQ(snapshot(), before);
  }
  EXPECT_EQ(mdec_snapshot_read(nullptr, 4096), 0);
  EXPECT_EQ(mdec_snapshot_read(good.data(), fixed - 1), 0);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(MdecSavestate, RestoredCommandMayCollectItsLargestParameterRun) {
  mdec_write(kData, 1u << 29 | kDepth8 << 27 | 1);
  auto b = snapshot();
  psx_le_put32(b.data() + 8, 0xFFFFu * 2); // a decode of 0xFFFF words, none received
  ASSERT_EQ(mdec_snapshot_read(b.data(), (u32)b.size()), 1);
  EXPECT_EQ(status() & 0xFFFFu, 0xFFFEu);
  for (u32 i = 0; i < 0xFFFFu; ++i) mdec_write(kData, 0xFE00FE00u);
  EXPECT_EQ(state().busy, 0u);
  EXPECT_EQ(state().decode_input_end, 0xFFFFu * 2);
}

TEST_F(MdecSavestate, ColourAgeIsCappedAndNeverNegative) {
  decode(kDepth24, dc_macroblock(0, 0, 0));
  auto b = snapshot();
  const u64 huge = 1ull << 50;
  psx_le_put32(b.data() + 332, (u32)huge);
  psx_le_put32(b.data() + 336, (u32)(huge >> 32));

  psx_cycle_count = 1ull << 41;
  ASSERT_EQ(mdec_snapshot_read(b.data(), (u32)b.size()), 1);
  EXPECT_EQ(mdec_color_age_cycles(), 1ull << 40);

  psx_cycle_count = 5000;
  ASSERT_EQ(mdec_snapshot_read(b.data(), (u32)b.size()), 1);
  EXPECT_EQ(mdec_color_age_cycles(), 5000u) << "the stamp stops at 0";
}

// Loading a state from before any movie must not make the machine look as if
// one had just played (the presentation and rewind ask for recent decodes).
TEST_F(MdecSavestate, NeverDecodedStaysNever) {
  psx_cycle_count = 100000;
  ASSERT_EQ(mdec_color_age_cycles(), ~0ull);
  const auto saved = snapshot();
  decode(kDepth24, dc_macroblock(0, 0, 0));
  ASSERT_EQ(mdec_recently_active(30), 1);
  psx_cycle_count = 200000;
  ASSERT_EQ(mdec_snapshot_read(saved.data(), (u32)saved.size()), 1);
  EXPECT_EQ(mdec_recently_active(30), 0);
  EXPECT_EQ(mdec_color_age_cycles(), ~0ull);
  EXPECT_EQ(snapshot(), saved);

  auto behind = snapshot(); // a stamp ahead of the clock still loads as recent
  psx_le_put32(behind.data() + 332, 1000);
  psx_le_put32(behind.data() + 336, 0);
  ASSERT_EQ(mdec_snapshot_read(behind.data(), (u32)behind.size()), 1);
  EXPECT_EQ(mdec_color_age_cycles(), 1000u);
}

} // namespace
} // namespace mdec_test
