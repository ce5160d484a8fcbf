// The skip of the field wait's passes: a pass reads GPUSTAT and the parity
// flag and calls the frame hook, whose CD-ROM step and timer tick read the
// driver's words, the drive's flags and root counter 1, so the skip must end
// its passes before that counter next counts a line and before the next
// device event (the field's blank, a timer's line). On the machine's own
// GPU, timers, drive and DMA; the sequencer tick stands in for the player.
#include "core/bus/timers.h"
#include "core/irq/irq.h"
#include "gpu/gpu.h"
#include "translated/bios/shell/guest_bios_shell.h"
#include "translated/bios/shell_music/guest_bios_shell_music.h"
#include "tests/translated/bios/shell/shell_image_fixture.h"
#include "tests/support/disc_builder.h"
#include "tests/support/wait_skip_runs.h"

namespace {

using psx_test::RunMode;

constexpr u32 kScreen = 0x80031428u, kField = 0x800315A8u, kTween = 0x80031BDCu, kHook = 0x80031DACu;
constexpr u32 kMusic = 0x80032740u, kSeqTick = 0x800333C4u;
constexpr u32 kMode0 = 0x1F801104u, kTarget0 = 0x1F801108u, kMode1 = 0x1F801114u;
constexpr u32 kLineBlank = 1u, kLineTimer0 = 0x10u;

class ShellFieldWaitSkipTest : public shell_test::ShellMachineTest {
 protected:
  void SetUp() override {
    ShellMachineTest::SetUp();
    load_listing(PSX_LISTING("shell_screen.s"), kScreen);
    load_listing(PSX_LISTING("shell_tween.s"), kTween);
    load_listing(PSX_LISTING("../shell_music/music_player.s"), kMusic);
    stub(kSeqTick, 0);
    psx_test::DiscBuilder disc;
    disc.system_cnf("cdrom:\\SLES_000.01;1").min_sectors(64);
    image_ = dir_ / "game.bin";
    psx_test::write_bytes(image_, disc.raw());
  }
  void TearDown() override {
    psx_wait_skip_enable(1);
    timers_init();
    ShellMachineTest::TearDown();
  }
  struct Case {
    const char *name;
    u32 state, delay;     // the CD-ROM driver's state and retry delay
    u32 deadline;         // the music's next tick, in lines counted by counter 1 from 0
    u32 timer0_at = 0;    // cycles to root counter 0's line, 0 none
    u32 mask = 0;         // I_MASK: guest interrupts stay off (SR) as in the shell
    u64 skips = 100;      // the fewest passes skipped
  };
  // The wait starts this far before the next field's blank.
  static constexpr u32 kBefore = 200000u;
  void arm(const Case &c) {
    start_mode(image_);
    gpu_init();
    timers_init();
    interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD - kBefore);
    psx_write_half(kMode1, 0x0100u); // horizontal blanks, from 0
    if (c.timer0_at) {
      psx_write_half(kMode0, 0x0010u); // a line at the target, on the system clock
      psx_write_half(kTarget0, (u16)c.timer0_at);
    }
    g_i_mask = c.mask;
    put_word(shell_cd_state, c.state);
    put_word(shell_cd_retry_delay, c.delay);
    put_half(shell_music_deadline, (u16)c.deadline);
    put_word(shell_music_step_interval, 314);
    put_word(shell_field_parity, 0);
    psx_devices_service_to_now();
  }
  psx_test::WaitLeave run(bool skip, const Case &c) {
    return psx_test::wait_leave(cpu, skip, [&] {
      arm(c);
      const size_t ticks = stub_calls(kSeqTick).size();
      call(kField, {1, kHook});
      return (u32)(stub_calls(kSeqTick).size() - ticks);
    });
  }
  std::filesystem::path image_;
};

TEST_F(ShellFieldWaitSkipTest, SkippedPassesLeaveWhereTheStepsLeave) {
  const Case cases[] = {
      {"the check passed", 14, 0, 0x7000},
      {"a retry delay the hook does not count", 1, 1, 0x7000},
      {"the drive polled, nothing to report", 5, 0, 0x7000},
      {"the music's tick due mid-wait", 14, 0, 40},
      {"a timer's line mid-wait", 1, 1, 0x7000, 30011},
      {"a line the mask enables, interrupts off", 14, 0, 0x7000, 30011, kLineTimer0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    run(false, c); // the instruction cache as each of the two finds it
    const psx_test::WaitLeave stepped = run(false, c), skipped = run(true, c);
    psx_test::expect_same_leave(skipped, stepped);
    EXPECT_GE(skipped.skipped, c.skips) << "the skip ran";
    // The wait ends with the field's blank, the parity flipped, the driver's
    // words as they were.
    EXPECT_GE(stepped.cycles, kBefore);
    EXPECT_EQ(stepped.i_stat & kLineBlank, kLineBlank);
    EXPECT_EQ(stepped.i_stat & kLineTimer0, c.timer0_at ? kLineTimer0 : 0u);
    EXPECT_EQ(stepped.v0, c.deadline < 0x7000 ? 1u : 0u) << "sequencer ticks";
    const auto ram_word = [&](u32 a) {
      u32 v = 0;
      for (u32 i = 0; i < 4; ++i) v |= (u32)stepped.ram[(a & 0x1FFFFFu) + i] << (8 * i);
      return v;
    };
    EXPECT_EQ(ram_word(shell_field_parity), 1u);
    EXPECT_EQ(ram_word(shell_cd_state), c.state);
    EXPECT_EQ(ram_word(shell_cd_retry_delay), c.delay);
    // And in every mode, the interpreter's included.
    in_all_modes([&](RunMode mode) {
      arm(c);
      const u64 start = psx_get_cycle_count();
      call(kField, {1, kHook});
      EXPECT_EQ(psx_get_cycle_count() - start, stepped.cycles) << psx_test::run_mode_name(mode);
      EXPECT_EQ(g_i_stat, stepped.i_stat) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(shell_field_parity), 1u);
    });
    if (::testing::Test::HasFailure()) return;
  }
}

} // namespace
