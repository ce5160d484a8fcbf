// The CD audio path: the drive's mixer from a record, and the defaults.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

constexpr u32 kListing = 0x80107C18u, kMixer = 0x8010856Cu, kDefaults = 0x801086C8u;
constexpr u32 kRecord = 0x80012001u; // bytes: no alignment needed

// The seven drive writes of one mixer setting, index 0 selected before.
std::vector<PortIo> mixer_writes(u32 index_before, const std::vector<u8> &r) {
  // The second argument of each access is the index selected when it happens, so the first select
  // is logged under the caller's old index and the later ones under 2 and 3. The 0x20 goes out
  // last, after all four record bytes are in.
  return {cd_write(kIndexPort, index_before, 2), cd_write(kParameterPort, 2, r[0]), cd_write(kFlagPort, 2, r[1]),
          cd_write(kIndexPort, 2, 3),            cd_write(kResponsePort, 3, r[2]), cd_write(kParameterPort, 3, r[3]),
          cd_write(kFlagPort, 3, 0x20)};
}

class CdAudioMixerTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_command_layer.s"), kListing);
  }
};

TEST_F(CdAudioMixerTest, TheRecordReachesTheDriveInOrderAndIsApplied) {
  // The second record has four different bytes, so a swapped pair shows: 0x81 and 0x02 go out
  // under index 2, 0x7F and 0x03 under index 3.
  const std::vector<u8> records[] = {{0x40, 0x10, 0x40, 0x10}, {0x81, 0x02, 0x7F, 0x03}};
  for (const std::vector<u8> &r : records) {
    put_bytes(kRecord, r);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kMixer, {kRecord}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(ScriptedPorts::log(), mixer_writes(0, r));
      EXPECT_EQ(ScriptedPorts::index(), 3u);
    });
  }
}

// The current main volume the SPU reports, and whether it is set.
struct VolumeCase {
  // The right volume is read only when the left one is 0, and the main volume is set only when
  // both are 0. A left of 0x2000 therefore ends the check after one read.
  u32 left, right;
  bool read_right, set_main;
};

TEST_F(CdAudioMixerTest, TheDefaultsKeepAMainVolumeAndAlwaysStartTheCdInput) {
  const VolumeCase cases[] = {
      {0, 0, true, true},
      {0, 0x1234, true, false},
      {0x2000, 0, false, false},
  };
  const u32 base = kSpuBase;
  for (const VolumeCase &c : cases) {
    SCOPED_TRACE(c.left * 0x10000 + c.right);
    ScriptedPorts::script(base + 0x1B8, 0, {c.left});
    ScriptedPorts::script(base + 0x1BA, 0, {c.right});
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kDefaults), 0u) << psx_test::run_mode_name(mode);
      std::vector<PortIo> expected{cd_read(base + 0x1B8, 0)};
      if (c.read_right) expected.push_back(cd_read(base + 0x1BA, 0));
      if (c.set_main) {
        expected.push_back({'w', base + 0x180, 0, 0x3FFF});
        expected.push_back({'w', base + 0x182, 0, 0x3FFF});
      }
      // These three writes are expected whichever volume was read; the two main volume writes,
      // when due, come before them.
      expected.push_back({'w', base + 0x1B0, 0, 0x3FFF});
      expected.push_back({'w', base + 0x1B2, 0, 0x3FFF});
      expected.push_back({'w', base + 0x1AA, 0, 0xC001});
      // The drive's writes share one log with the SPU's, so the comparison also fixes that the
      // mixer record follows the last SPU write.
      for (const PortIo &io : mixer_writes(0, {0x80, 0x00, 0x80, 0x00})) expected.push_back(io);
      EXPECT_EQ(ScriptedPorts::log(), expected);
    });
  }
}

} // namespace
} // namespace cd_test
