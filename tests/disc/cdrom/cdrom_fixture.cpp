/*
 * Builds the test discs and plays the guest's part on the drive's ports. The drive, clock and
 * interrupt registers are global, so the helpers are static and mounting amounts to a full
 * restart. Register access selects a port index and then touches the port, while the run functions
 * move the clock and the drive forward together.
 */
#include "tests/disc/cdrom/cdrom_fixture.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "disc/cdrom/cdrom.h"
#include "tests/support/disc_builder.h"

#include <string>

namespace cdrom_test {

// The file name is fixed, so a second call with the same directory replaces the first image.
std::filesystem::path write_data_disc(const psx_test::TempDir &dir, const std::string &serial) {
  psx_test::DiscBuilder disc;
  disc.system_cnf("cdrom:\\" + serial + ";1").min_sectors(64);
  const auto path = dir / "data.bin";
  psx_test::write_bytes(path, disc.raw());
  return path;
}

std::filesystem::path write_mixed_disc(const psx_test::TempDir &dir, u32 data_sectors, u32 audio_sectors) {
  psx_test::DiscBuilder disc;
  disc.system_cnf("cdrom:\\SCUS_000.01;1").min_sectors(data_sectors);
  psx_test::write_bytes(dir / "track1.bin", disc.raw());
  psx_test::write_bytes(dir / "track2.bin", psx_test::audio_sectors(audio_sectors, 1));
  psx_test::write_bytes(dir / "track3.bin", psx_test::audio_sectors(audio_sectors, 2));
  // One file per track. Track 2 has the positions 0 and 150 where the others have -1 and 0, so
  // tests look up track starts in the image instead of adding up file lengths.
  std::vector<psx_test::CueFileSpec> files = {
      {"track1.bin", "BINARY", {{1, "MODE2/2352", -1, 0}}},
      {"track2.bin", "BINARY", {{2, "AUDIO", 0, 150}}},
      {"track3.bin", "BINARY", {{3, "AUDIO", -1, 0}}},
  };
  const auto cue = dir / "mixed.cue";
  psx_test::write_file(cue, psx_test::cue_sheet_text(files));
  return cue;
}

void CdromTest::SetUp() {
  psx_cycles_reset_for_boot();
  irq_regs_reset();
  mount(write_data_disc(dir, "SLES_123.45"));
}

void CdromTest::mount(const std::filesystem::path &image) {
  psx_cycles_reset_for_boot();
  irq_regs_reset();
  cdrom_init(image.string().c_str());
  // ASSERT_TRUE returns from the enclosing function, which therefore has to return void.
  ASSERT_TRUE(cdrom_has_disc()) << image;
}

void CdromTest::unmount() {
  // An image that does not open leaves no disc.
  cdrom_init("/nonexistent/cdrom-test.bin");
  ASSERT_FALSE(cdrom_has_disc());
}

void CdromTest::port(u32 offset, u8 index, u8 value) {
  // The index chooses which register the other ports reach, so it is written before every access
  // and stays selected afterwards.
  cdrom_write(0x1F801800u, index);
  cdrom_write(0x1F801800u + offset, value);
}

u8 CdromTest::read_port(u32 offset, u8 index) {
  cdrom_write(0x1F801800u, index);
  return (u8)cdrom_read(0x1F801800u + offset);
}

void CdromTest::command(u8 cmd, std::initializer_list<u8> params) {
  for (u8 p : params) port(2, 0, p);
  // The command byte comes last because writing it starts the command with whatever parameters are
  // stored by then.
  port(1, 0, cmd);
}

void CdromTest::ack(u8 bits) { port(3, 1, bits); }

// Reading empties the FIFO, so a second call returns nothing until a new reply arrives.
Bytes CdromTest::response() {
  Bytes out;
  cdrom_write(0x1F801800u, 1);
  while (cdrom_read(0x1F801800u) & 0x20) out.push_back((u8)cdrom_read(0x1F801801u));
  return out;
}

void CdromTest::run_until(u64 target) {
  while (psx_cycle_count < target) {
    u64 left = target - psx_cycle_count;
    u32 d = cdrom_cycles_to_irq(0xFF);
    u32 step = left < d ? (u32)left : d;
    // An event due now gives a step of 0, which would never reach the target. With an event 2048
    // cycles away and 5000 to go, the first step is 2048 and the next is worked out afresh.
    if (step == 0) step = 1;
    psx_cycle_count += step;
    cdrom_advance(step);
  }
}

void CdromTest::run_for(u64 cycles) { run_until(psx_cycle_count + cycles); }

u64 CdromTest::run_until_irq(u64 limit) {
  const u64 end = psx_cycle_count + limit;
  CdromDebugSnapshot snap;
  for (;;) {
    cdrom_debug_snapshot(&snap);
    // Looks at the drive's own latch and not at I_STAT, so masked interrupts count too. One left
    // unacknowledged ends the run before any time has passed.
    if (snap.irq_flag) return psx_cycle_count;
    u32 d = cdrom_cycles_to_irq(0xFF);
    // 0xFFFFFFFF means the drive has no event coming, so waiting longer would change nothing.
    if (d == 0xFFFFFFFFu || psx_cycle_count >= end) return 0;
    run_until(psx_cycle_count + (d ? d : 1));
  }
}

bool CdromTest::i_stat_cd() { return (g_i_stat & 4u) != 0; }

} // namespace cdrom_test
