// The input switch and the input volume in every run mode, through the
// mixer routine onto scripted SPU registers.
#include "tests/translated/game/sound_driver/mixer_fixture.h"

namespace mixer_test {
namespace {

using Log = std::vector<PortIo>;

// Source, kind and value count by their low bytes, signed; only the named
// control bit changes, in one read and one write. Any other source or kind
// touches no register: the setter is not called.
TEST_F(MixerTest, InputSwitches) {
  const struct {
    u32 source, kind, value;
    int control; // -1: no access at all
  } cases[] = {
      {0, 0, 1, kControlBefore | SPU_CONTROL_CD_ENABLE},          {0, 0, 0, kControlBefore & ~SPU_CONTROL_CD_ENABLE},
      {0, 0, 0x100, kControlBefore & ~SPU_CONTROL_CD_ENABLE},    {0, 0, 0x80, kControlBefore | SPU_CONTROL_CD_ENABLE},
      {0, 1, 1, kControlBefore | SPU_CONTROL_CD_REVERB},          {0x100, 0x201, 0, kControlBefore & ~SPU_CONTROL_CD_REVERB},
      {1, 0, 0xFF, kControlBefore | SPU_CONTROL_EXT_ENABLE},       {0x301, 0, 0, kControlBefore & ~SPU_CONTROL_EXT_ENABLE},
      {1, 1, 0, kControlBefore & ~SPU_CONTROL_EXT_REVERB},        {1, 1, 0x7F, kControlBefore | SPU_CONTROL_EXT_REVERB},
      {2, 0, 1, -1},                          {0, 2, 1, -1},
      {0xFF, 0, 1, -1},                       {1, 0xFF, 1, -1},
      {0x80, 1, 1, -1},
      // A negative switch byte is not 0: on.
      {0, 1, 0x80, kControlBefore | SPU_CONTROL_CD_REVERB},        {1, 1, 0xFF, kControlBefore | SPU_CONTROL_EXT_REVERB},
  };
  for (const auto &c : cases) {
    each_mode([&](RunMode mode) {
      stale_mask();
      call(kSwitch, {c.source, c.kind, c.value});
      const std::string why = std::to_string(c.source) + "," + std::to_string(c.kind) + "," + std::to_string(c.value) +
                              " " + psx_test::run_mode_name(mode);
      if (c.control < 0) {
        EXPECT_TRUE(ScriptedPorts::log().empty()) << why;
        return;
      }
      EXPECT_EQ(spu_writes(), (Log{w(SPU_OFS_CONTROL, (u32)c.control)})) << why;
      EXPECT_EQ(ScriptedPorts::accesses('r', spu(SPU_OFS_CONTROL)).size(), 1u) << why;
    });
  }
}

// Each side 127 at most, times 258 in 16 bits; no lower clamp. The other
// input, the switches and the master volumes stay as they are.
TEST_F(MixerTest, InputVolumes) {
  const struct {
    u32 input, left, right;
    Log writes;
  } cases[] = {
      {0, 127, 127, {w(SPU_OFS_CD_VOLUME_LEFT, 0x7FFE), w(SPU_OFS_CD_VOLUME_RIGHT, 0x7FFE)}},
      {1, 0, 64, {w(SPU_OFS_EXTERNAL_VOLUME_LEFT, 0), w(SPU_OFS_EXTERNAL_VOLUME_RIGHT, 0x4080)}},
      {0, 300, 5, {w(SPU_OFS_CD_VOLUME_LEFT, 0x7FFE), w(SPU_OFS_CD_VOLUME_RIGHT, 0x050A)}},
      {0, 128, 128, {w(SPU_OFS_CD_VOLUME_LEFT, 0x7FFE), w(SPU_OFS_CD_VOLUME_RIGHT, 0x7FFE)}},
      {0, 0x10005, 0x8000, {w(SPU_OFS_CD_VOLUME_LEFT, 0x050A), w(SPU_OFS_CD_VOLUME_RIGHT, 0)}},
      {0x100, 1, (u32)-1, {w(SPU_OFS_CD_VOLUME_LEFT, 0x0102), w(SPU_OFS_CD_VOLUME_RIGHT, 0xFEFE)}},
      {0x101, 0x7FFF, 0xFFFF0080u, {w(SPU_OFS_EXTERNAL_VOLUME_LEFT, 0x7FFE), w(SPU_OFS_EXTERNAL_VOLUME_RIGHT, 0x7FFE)}},
      // Negative sides are below 128 and kept, times 258 in 16 bits.
      {0, 0xFFFB, 3, {w(SPU_OFS_CD_VOLUME_LEFT, 0xFAF6), w(SPU_OFS_CD_VOLUME_RIGHT, 0x0306)}},
      {1, 0xFFFF, 0xFF80, {w(SPU_OFS_EXTERNAL_VOLUME_LEFT, 0xFEFE), w(SPU_OFS_EXTERNAL_VOLUME_RIGHT, 0x7F00)}},
      {2, 127, 127, {}},
      {0xFF, 127, 127, {}},
      {0x81, 127, 127, {}},
  };
  for (const auto &c : cases) {
    each_mode([&](RunMode mode) {
      stale_mask();
      call(kInputVolume, {c.input, c.left, c.right});
      EXPECT_EQ(spu_writes(), c.writes) << std::hex << c.input << " " << c.left << " " << c.right << " "
                                        << psx_test::run_mode_name(mode);
      EXPECT_TRUE(ScriptedPorts::accesses('r', spu(SPU_OFS_CONTROL)).empty());
    });
  }
}

} // namespace
} // namespace mixer_test
