/*
 * Builds raw test images whose bytes follow from the sector number, and works the emulated
 * controller through its registers as a guest would. A read begins with start_read, goes on with a
 * stepper that waits for the interrupt, and ends with read_data_fifo, whose result can be compared
 * with user_data. The steppers move the shared psx_cycle_count, so times are measured as
 * differences of it.
 */
#include "tests/disc/cdrom/cdrom_read_fixture.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "disc/cdrom/cdrom.h"
#include "tests/support/disc_builder.h"

namespace cdrom_test {

Bytes user_data(u32 lba) {
  Bytes d(psx_test::kCookedSector);
  for (size_t i = 0; i < d.size(); ++i) d[i] = (u8)(lba * 7 + i);
  return d;
}

Bytes raw_image(u32 count) {
  Bytes out(size_t(count) * psx_test::kRawSector);
  for (u32 n = 0; n < count; ++n)
    psx_test::make_mode2_form1_sector(n, user_data(n).data(), &out[size_t(n) * psx_test::kRawSector]);
  return out;
}

std::filesystem::path write_image(const psx_test::TempDir &dir, const std::string &name, const Bytes &bytes) {
  const auto path = dir / name;
  psx_test::write_bytes(path, bytes);
  return path;
}

static u8 bcd(u32 v) { return (u8)((v / 10) << 4 | v % 10); }

void setloc(s32 lba) {
  // Disc addresses run 150 sectors ahead of the LBA, with 75 sectors to a second and 4,500 to a
  // minute. LBA 16 gives 166, sent as BCD 00, 02, 16.
  const u32 t = (u32)(lba + 150);
  CdromTest::command(0x02, {bcd(t / 4500), bcd(t % 4500 / 75), bcd(t % 75)});
  EXPECT_EQ(CdromTest::irq_flag(), 3);
  CdromTest::ack();
}

u64 start_read(s32 lba, u8 mode) {
  CdromTest::command(0x0E, {mode});
  CdromTest::ack();
  setloc(lba);
  CdromTest::command(0x06);
  const u64 at = psx_cycle_count;
  EXPECT_EQ(CdromTest::irq_flag(), 3);
  CdromTest::ack();
  return at;
}

void run_steps(u64 cycles) {
  const u64 end = psx_cycle_count + cycles;
  while (psx_cycle_count < end) {
    const u64 left = end - psx_cycle_count;
    CdromTest::run_until(psx_cycle_count + (left < PSX_SERVICE_HORIZON ? left : PSX_SERVICE_HORIZON));
  }
}

u64 run_steps_until_irq(u64 limit) {
  const u64 end = psx_cycle_count + limit;
  while (psx_cycle_count < end) {
    if (CdromTest::irq_flag()) return psx_cycle_count;
    u32 d = cdrom_cycles_to_irq(0xFF);
    // A step of zero would leave the clock where it is and the loop would never end.
    if (d == 0) d = 1;
    const u64 step = d < PSX_SERVICE_HORIZON ? d : PSX_SERVICE_HORIZON;
    psx_cycle_count += step;
    cdrom_advance((u32)step);
  }
  // The last step can latch an interrupt just as the limit is reached, so the flag is looked at
  // once more.
  return CdromTest::irq_flag() ? psx_cycle_count : 0;
}

Bytes read_data_fifo() {
  CdromTest::port(3, 0, 0x80);
  Bytes out;
  cdrom_write(0x1F801800u, 0);
  while (cdrom_read(0x1F801800u) & 0x40) out.push_back((u8)cdrom_read(0x1F801802u));
  return out;
}

} // namespace cdrom_test
