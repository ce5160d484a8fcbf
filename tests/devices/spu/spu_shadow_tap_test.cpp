// What the mixer hands the float shadow mix per frame: the block samples
// around the current one, held inside the block, the fraction, the level
// before the frame's envelope step and the volumes.
#include "tests/devices/spu/spu_fixture.h"

#include <algorithm>

#include "devices/spu/spu_shadow.h"

namespace spu_test {
namespace {

using SpuShadowTap = SpuTest;

TEST_F(SpuShadowTap, SamplesAroundTheCurrentOneStayInsideTheBlock) {
  std::vector<int> nibbles(28);
  for (int i = 0; i < 28; ++i)
    nibbles[i] = (i * 5 + 3) & 15;
  put_block(0x1000, 0x0C, 0x00, nibbles); // filter 0, shift 12: each sample is its nibble
  write(kCtrl, 0x8000);
  key_on(0, 0x1000, 0x1000, 0x0000, 0x0000, 0x1234);
  spu_shadow_set_enabled(1);
  render(28);
  spu_shadow_set_enabled(0);
  ASSERT_EQ(spu_shadow_tap_count(), 28u);
  auto d = [&](int k) -> s16 { return (s16)(nibbles[k] >= 8 ? nibbles[k] - 16 : nibbles[k]); };
  const s16 levels[] = {0, 14336, 28672, 0x7FFF};
  for (int k = 0; k < 28; ++k) {
    const spu_shadow_voice &v = spu_shadow_tap_buffer()[k].voices[0];
    EXPECT_EQ(v.s[0], d(std::max(k - 1, 0))) << k;
    EXPECT_EQ(v.s[1], d(k)) << k;
    EXPECT_EQ(v.s[2], d(std::min(k + 1, 27))) << k;
    EXPECT_EQ(v.s[3], d(std::min(k + 2, 27))) << k;
    EXPECT_EQ(v.frac, 0.0f);
    EXPECT_EQ(v.present, 1);
    EXPECT_EQ(v.vol_l, 0x1234);
    if (k < 4) {
      EXPECT_EQ(v.level, (u16)levels[k]) << k;
    }
    const spu_shadow_voice &silent = spu_shadow_tap_buffer()[k].voices[1];
    EXPECT_EQ(silent.present, 0);
    EXPECT_EQ(silent.vol_l, 0);
  }
}

} // namespace
} // namespace spu_test
