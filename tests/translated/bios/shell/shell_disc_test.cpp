// The shell's CD-ROM check against the emulated drive and DMA with a
// synthetic disc: started once, then stepped as the main program steps it,
// with guest time passing between the steps, it reaches the passed state.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "tests/translated/bios/shell/shell_image_fixture.h"
#include "tests/support/disc_builder.h"

namespace {

using psx_test::RunMode;

constexpr u32 kStart = 0x80030D18u, kFinished = 0x80030D50u, kPassed = 0x80030D80u, kStep = 0x80030DB0u;

using ShellDiscTest = shell_test::ShellMachineTest;

TEST_F(ShellDiscTest, AGameDiscPassesTheCheckOnTheEmulatedDrive) {
  psx_test::DiscBuilder disc;
  disc.system_cnf("cdrom:\\SLES_000.01;1").min_sectors(64);
  const std::filesystem::path image = dir_ / "game.bin";
  psx_test::write_bytes(image, disc.raw());
  in_all_modes([&](RunMode mode) {
    start_mode(image);
    call(kStart);
    u32 steps = 0;
    for (; steps < 20000 && word(shell_cd_state) != 14 && word(shell_cd_state) != 0; ++steps) {
      call(kStep, {steps % 2 ? 0u : 60u}); // the loop's step and the frame hook's
      psx_advance_cycles_slow(2000);
    }
    EXPECT_EQ(word(shell_cd_state), 14u) << psx_test::run_mode_name(mode) << " after " << steps << " steps";
    EXPECT_EQ(call(kPassed), 1u);
    EXPECT_EQ(call(kFinished), 0u);
    EXPECT_EQ(word(shell_cd_error_count), 0u);
    EXPECT_EQ(kernel_calls(0xA0, 0x18).size(), 1u) << "SYSTEM.CNF;1 is the root's first file";
  });
}

} // namespace
