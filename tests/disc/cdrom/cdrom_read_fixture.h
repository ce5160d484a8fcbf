// Helpers for the sector path tests: raw images built sector by sector, and
// the guest's Setmode/Setloc/ReadN sequence.
#pragma once

#include "tests/disc/cdrom/cdrom_fixture.h"

namespace cdrom_test {

// `count` raw Mode 2 Form 1 sectors; sector n's user data is user_data(n).
Bytes raw_image(u32 count);
Bytes user_data(u32 lba);
std::filesystem::path write_image(const psx_test::TempDir &dir, const std::string &name, const Bytes &bytes);

void setloc(s32 lba);
// Setmode and Setloc, then ReadN; each first response acknowledged at once.
// Returns the cycle of the ReadN.
u64 start_read(s32 lba, u8 mode = 0);
// Like the scheduler: steps end on the drive's events and are never longer
// than 16,384 cycles (CD-DA deadlines are met on the regular steps).
void run_steps(u64 cycles);
// Runs in such steps until an interrupt is latched; the latch cycle, or 0
// when none came within `limit` cycles.
u64 run_steps_until_irq(u64 limit);
// Every byte of the current sector through the data port.
Bytes read_data_fifo();

} // namespace cdrom_test
