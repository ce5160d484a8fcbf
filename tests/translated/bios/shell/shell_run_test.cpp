// The shell entered at 0x80030000 as the boot code enters it, on the
// machine's own GPU, drive, DMA, SPU and timers with a game disc in the
// drive, every video field coming from guest time: it draws the cube,
// passes the check, plays the ending and returns to its caller; and the
// same run with the field waits' passes skipped and pass by pass. The
// straight run only: some 300 fields of polling are too many for the modes
// that leave at every check.
#include "core/bus/bus.h"
#include "core/bus/timers.h"
#include "core/diag/diag.h"
#include "core/diag/crash_trace.h"
#include "devices/spu/spu.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "tests/translated/bios/shell/shell_image_fixture.h"
#include "tests/support/disc_builder.h"
#include "tests/support/wait_skip_runs.h"

#include <utility>
#include <vector>

namespace {

constexpr u32 kEntry = 0x80030000u, kSpuControl = 0x1F801DAAu;

// What the vertical blanks saw: fields, those at which the pixels around
// the screen's centre, where the cube turns, were all lit, and those with
// the SPU on for the tune.
struct Fields {
  u32 count = 0, lit = 0, playing = 0;
};
Fields s_fields;

void on_vblank() {
  ++s_fields.count;
  bool lit = true;
  for (auto [x, y] : {std::pair{320u, 240u}, {314u, 240u}, {326u, 240u}, {320u, 234u}, {320u, 246u}})
    lit = lit && (gpu_vram_peek(x, y) & 0x7FFFu) != 0;
  s_fields.lit += lit;
  s_fields.playing += (spu_read(kSpuControl) & 0xC000u) == 0xC000u;
}

class ShellRunTest : public shell_test::ShellMachineTest {
 protected:
  void SetUp() override {
    ShellMachineTest::SetUp();
    kernel_call(0xA0, 0x3F, 0); // the texts' printf
    set_step_budget(30'000'000); // some 8 million turns are the whole run
    gr_use_table(&SW_BACKEND);
    gpu_init();
    spu_init();
    timers_init();
    s_fields = {};
    gpu_set_vblank_callback(on_vblank);
  }
  void TearDown() override {
    psx_wait_skip_enable(1);
    gpu_set_vblank_callback(nullptr);
    gr_use_table(nullptr);
    timers_init();
    ShellMachineTest::TearDown();
  }
  std::filesystem::path game_disc() {
    psx_test::DiscBuilder disc;
    disc.system_cnf("cdrom:\\SLES_000.01;1").min_sectors(64);
    const std::filesystem::path image = dir_ / "game.bin";
    psx_test::write_bytes(image, disc.raw());
    return image;
  }
};

TEST_F(ShellRunTest, TheShellDrawsTheCubePassesTheCheckAndReturnsAfterTheEnding) {
  start_mode(game_disc());
  const u64 unknown = crash_trace_unknown_seq_get();
  call(kEntry); // fails unless the shell comes back to the caller's ra with its registers
  EXPECT_FALSE(budget_spent());
  EXPECT_EQ(stopped_at(), 0u);
  EXPECT_EQ(crash_trace_unknown_seq_get(), unknown) << "a dispatch found no code";
  EXPECT_EQ(word(shell_cd_state), 14u);
  EXPECT_EQ(kernel_calls(0xA0, 0x18).size(), 1u) << "SYSTEM.CNF;1 found once";
  std::vector<u32> texts;
  for (const psx_test::StubCall &c : kernel_calls(0xA0, 0x3F)) texts.push_back(c.gpr[4]);
  EXPECT_EQ(texts, (std::vector<u32>{shell_text_start, shell_text_boot})) << "the pass reported once";
  const u32 rate = word(shell_frame_rate);
  ASSERT_TRUE(rate == 50 || rate == 60) << rate;
  EXPECT_EQ(word(shell_ending), 1u);
  EXPECT_EQ(word(shell_ending_frame), 4 * rate + 1) << "the ending's passes, the last one leaving";
  EXPECT_GE(s_fields.count, word(shell_frame_count)) << "a field per pass";
  EXPECT_GT(s_fields.lit, 0u) << "of " << s_fields.count << " fields";
  EXPECT_GT(s_fields.playing, 0u);
  EXPECT_EQ(spu_read(kSpuControl) & 0xC000u, 0x8000u) << "the tune ended";
}

// Each run from power-on, after one that leaves the instruction cache as
// the two runs compared find it.
TEST_F(ShellRunTest, TheRunWithTheFieldWaitsSkippedLeavesWhereTheStepsLeave) {
  const std::filesystem::path image = game_disc();
  const auto run = [&](bool skip) {
    return psx_test::wait_leave(cpu, skip, [&] {
      copy_shell_data();
      start_mode(image);
      gpu_init();
      spu_init();
      timers_init();
      call(kEntry);
      return word(shell_cd_state);
    });
  };
  run(false);
  const psx_test::WaitLeave stepped = run(false), skipped = run(true);
  psx_test::expect_same_leave(skipped, stepped);
  EXPECT_EQ(stepped.v0, 14u);
  EXPECT_GT(skipped.skipped, 100000u) << "most passes of the field waits skipped";
}

} // namespace
