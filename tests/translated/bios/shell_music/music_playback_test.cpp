// The shell's own tune on the real SPU, DMA controller and root counter in
// every run mode: the music start loads and uploads it, the first row
// reaches the voices, the music end silences the SPU.
#include "translated/bios/shell_music/guest_bios_shell_music.h"
#include "tests/translated/bios/shell_music/player_fixture.h"

#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/bus/timers.h"
#include "devices/dma/dma.h"
#include "devices/machine/machine.h"
#include "devices/spu/spu.h"
#include "tools/shell_music/music_module.h"

namespace music_test {
namespace {

class MusicPlaybackTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    machine_wiring_install();
    module_ = shell_music::placeholder_module();
    for (u32 i = 0; i < module_.size(); ++i) put_byte(shell_music_module + i, module_[i]);
    put_word(shell_music_master_volume, shell_music::kMasterVolumeValue);
    for (u32 a = shell_music_step_interval; a < 0x80045088u; a += 4) put_word(a, 0);
    set_step_budget(100'000'000);
  }
  void TearDown() override {
    psx_device_clocks_install(nullptr, 0);
    timers_init();
    MusicTest::TearDown();
  }
  std::vector<u8> module_;
};

TEST_F(MusicPlaybackTest, TheTunePlaysItsFirstRowAndTheEndSilencesTheSpu) {
  const u32 samples_at = 1084 + 3 * 4 * 256;
  each_mode([&](RunMode mode) {
    spu_init();
    dma_init();
    timers_init();
    call(kMusicStart);
    const char *name = psx_test::run_mode_name(mode);
    EXPECT_EQ(word(shell_music_channel_count), 4u) << name;
    EXPECT_GT(word(shell_music_step_interval), 300u);
    const u8 *ram = spu_get_ram();
    for (u32 i = samples_at; i < module_.size(); ++i) ASSERT_EQ(ram[shell_music_spu_origin + i - samples_at], module_[i]) << i << " " << name;
    EXPECT_EQ(spu_read(kSpuControl), 0xC000u);
    call(kSeqTick);
    // Bass, lead, chord and drum on voices 0-3 from samples 2, 1, 1 and 3.
    const u32 starts[] = {0x212, 0x202, 0x202, 0x222}, pitches[] = {0x180, 0, 0x301, 0x603};
    for (u32 v = 0; v < 4; ++v) {
      EXPECT_EQ(spu_read(voice(v, 6)), v == 1 ? 0x202u : starts[v]) << v << " " << name;
      if (v != 1) { EXPECT_EQ(spu_read(voice(v, 4)), pitches[v]) << v << " " << name; }
    }
    EXPECT_EQ(spu_read(voice(0, 0)), (48u * 256 * shell_music::kMasterVolumeValue) >> 16);
    for (int i = 0; i < 24; ++i) call(kSeqTick);
    EXPECT_EQ(word(shell_music_row), 5u) << name;
    call(kMusicEnd);
    EXPECT_EQ(spu_read(kSpuControl), 0x8000u) << name;
    EXPECT_EQ(spu_read(voice(3, 0)), 0u);
  });
}

} // namespace
} // namespace music_test
