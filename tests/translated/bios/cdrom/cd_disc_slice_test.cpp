// The kernel's CD-ROM driver against the emulated drive and DMA with a
// synthetic disc, driven the way the BIOS CD layer drives it: both CD
// records on list 0 (the DMA record first), the CD-ROM events open in the
// mark-ready mode, the shipped image's tables, the kernel's real exception
// path and event delivery. The host plays the CD layer; its waits are a
// small guest loop, so interrupts arrive at the loop's branches.
// Interrupts come through the host's long jumps, which the interpreted mode
// does not take: the translated modes only.
#include "tests/translated/bios/kernel/kernel_fixture.h"

#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/bus/mmio_devices.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "devices/dma/dma.h"
#include "devices/machine/machine.h"
#include "disc/cdrom/cdrom.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

#include <cstdio>
#include <cstring>

namespace cd_test {
namespace {

using kernel_test::kEvents;
using kernel_test::kThread;
using psx_test::Access;
using psx_test::RunMode;

constexpr u32 kInit = 0x1594u, kSetLocation = 0x12BCu, kRead = 0x13F4u;
constexpr u32 kInitCode = 0x153Cu, kInitCodeEnd = 0x16E4u; // initialisation's routines
constexpr u32 kControllerRecord = 0x5EC8u, kDmaRecord = 0x5EB8u;
constexpr u32 kInitResult = 0x5EE4u, kState = 0x5F10u, kHandlerFlags = 0x5ED8u;
constexpr u32 kCdClass = 0xF0000003u;
// The specs the CD layer opens, one event block each, in this order.
constexpr u32 kSpecs[] = {0x10, 0x20, 0x40, 0x80, 0x8000};
constexpr u32 kWait = 0x80100000u, kBcd = 0x80100100u, kBuffer = 0x80120000u;
constexpr u32 kFileSectors = 3;
constexpr u32 kIStat = 0x1F801070u;

u32 status_word(u32 spec) {
  for (u32 i = 0; i < std::size(kSpecs); ++i)
    if (kSpecs[i] == spec) return kEvents + 28 * i + 4;
  return 0;
}

u8 bcd(u32 v) { return (u8)((v / 10) << 4 | v % 10); }

psx_test::Bytes file_bytes() {
  psx_test::Bytes d(kFileSectors * psx_test::kCookedSector);
  for (size_t i = 0; i < d.size(); ++i) d[i] = (u8)(i * 13 + i / 2048 * 5 + 1);
  return d;
}

class CdDiscSliceTest : public kernel_test::KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    machine_wiring_install();
    psx_test::DiscBuilder disc;
    disc.system_cnf("cdrom:\\SLES_000.01;1").file("DATA.BIN", file_bytes()).min_sectors(64);
    image_ = dir_ / "slice.bin";
    psx_test::write_bytes(image_, disc.raw());
    lba_ = disc.lba_of("DATA.BIN");
    // The CD layer's hook-up: each record added at the head of list 0.
    put_record(kControllerRecord, 0xA14u, 0xA8Cu);
    put_record(kDmaRecord, 0xA50u, 0x978u);
    set_list(0, {kDmaRecord, kControllerRecord});
    for (u32 i = 0; i < std::size(kSpecs); ++i) {
      const u32 block[5] = {kCdClass, 0x2000, kSpecs[i], 0x2000, 0};
      for (u32 k = 0; k < 5; ++k) put_word(kEvents + 28 * i + 4 * k, block[k]);
    }
    put_word(0x124u, 28 * (u32)std::size(kSpecs));
    put_code(PSX_LISTING("cd_slice_wait.s"), kWait);
    psx_irq_set_cause_ptr(&cpu.cop0[13]);
    set_step_budget(50'000'000);
  }
  void TearDown() override {
    psx_irq_set_cause_ptr(nullptr);
    interrupts_init();
    interrupts_devices_install(nullptr);
    interrupts_sio_link_install(nullptr);
    psx_device_clocks_install(nullptr, 0);
    mmio_devices_install(nullptr);
    KernelTest::TearDown();
  }
  // Power-on for the drive and DMA, interrupts on in the CPU, none enabled
  // in I_MASK until the driver's initialisation enables its two.
  void start_mode() {
    interrupts_init();
    dma_init();
    cdrom_init(image_.string().c_str());
    ASSERT_TRUE(cdrom_has_disc());
    g_i_mask = 0;
    g_i_stat = 0;
    cpu.cop0[12] = 0x401u;
  }
  // The CD layer's wait for the first of these specs; the ready marks are
  // then taken back, as its event test does.
  std::vector<u32> wait_for(std::initializer_list<u32> specs) {
    std::vector<u32> w(specs);
    while (w.size() < 3) w.push_back(w.back());
    call(kWait, {status_word(w[0]), status_word(w[1]), status_word(w[2])});
    std::vector<u32> ready;
    for (u32 spec : kSpecs)
      if (word(status_word(spec)) == 0x4000u) {
        ready.push_back(spec);
        put_word(status_word(spec), 0x2000);
      }
    return ready;
  }
  // The order in which the blocks were marked ready since the last call.
  std::vector<u32> marks() {
    std::vector<u32> out;
    for (size_t i = seen_; i < stores().size(); ++i) {
      const Access &a = stores()[i];
      for (u32 spec : kSpecs)
        if (a.address == status_word(spec) && a.value == 0x4000u) out.push_back(spec);
    }
    seen_ = stores().size();
    return out;
  }
  u32 polls() {
    u32 n = 0;
    for (const Access &a : loads()) n += a.address == kInitResult;
    return n;
  }

  psx_test::TempDir dir_;
  std::filesystem::path image_;
  u32 lba_ = 0;
  size_t seen_ = 0;
};

TEST_F(CdDiscSliceTest, TheDriverInitialisesSeeksAndReadsTheDiscsSectorsIntoRam) {
  const psx_test::Bytes expected = file_bytes();
  record_stores();
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    start_mode();
    seen_ = 0;
    // Initialisation answers on its first call, well inside its polls.
    const u64 init_start = psx_get_cycle_count();
    EXPECT_EQ(call(kInit), 1u);
    const u64 init_cycles = psx_get_cycle_count() - init_start;
    const u32 init_polls = polls();
    EXPECT_LT(init_polls, 30000u / 2) << "the answer to command 0x0A comes well inside the polls";
    EXPECT_EQ(word(kState), 0xFFFFu);
    EXPECT_EQ(word(kHandlerFlags), 1u);
    EXPECT_EQ(word(kHandlerFlags + 4), 1u);
    if (mode == RunMode::straight) {
      std::printf("[ slice    ] initialisation took %u polls of its result, %llu cycles\n", init_polls,
                  (unsigned long long)init_cycles);
      RecordProperty("init_polls", (int)init_polls);
      RecordProperty("init_cycles", (int)init_cycles);
    }
    EXPECT_TRUE(marks().empty()) << "initialisation delivers nothing";

    // Set location with the BCD of LBA + 150: the seek ends with 0x20.
    const u32 t = lba_ + 150;
    cpu.write_byte(kBcd, bcd(t / 4500));
    cpu.write_byte(kBcd + 1, bcd(t / 75 % 60));
    cpu.write_byte(kBcd + 2, bcd(t % 75));
    EXPECT_EQ(call(kSetLocation, {kBcd}), 1u);
    EXPECT_EQ(wait_for({0x20, 0x8000}), std::vector<u32>{0x20});
    EXPECT_EQ(marks(), std::vector<u32>{0x20});

    // Three sectors in mode 0x80: the last sector's 0x10, then the pause's
    // 0x20; the buffer holds the file.
    EXPECT_EQ(call(kRead, {kFileSectors, kBuffer, 0x80}), 1u);
    const std::vector<u32> ready = wait_for({0x20, 0x8000, 0x80});
    EXPECT_EQ(ready, (std::vector<u32>{0x10, 0x20}));
    EXPECT_EQ(marks(), (std::vector<u32>{0x10, 0x20}));
    EXPECT_EQ(std::memcmp(memory_get_ram_ptr() + (kBuffer & 0x1FFFFFu), expected.data(), expected.size()), 0)
        << "the buffer holds the disc's bytes";
    EXPECT_EQ(word(kState), 0xFFFFu);

    // Every exception ended in one of the two handlers, each with its own
    // I_STAT bit acknowledged; besides initialisation's own clearing,
    // nothing else writes I_STAT.
    u32 exceptions = 0, controller = 0, dma = 0, other = 0;
    for (const Access &a : stores()) {
      if (a.address == kernel_test::frame_pc(kThread)) ++exceptions;
      if ((a.address & 0x1FFFFFFFu) != kIStat || (a.pc >= kInitCode && a.pc < kInitCodeEnd)) continue;
      if (a.pc == 0xA38u && a.value == 0xFFFFFFFBu)
        ++controller;
      else if (a.pc == 0xA74u && a.value == 0xFFFFFFF7u)
        ++dma;
      else
        ++other;
    }
    EXPECT_GT(controller, 0u);
    EXPECT_EQ(dma, kFileSectors);
    EXPECT_EQ(other, 0u);
    EXPECT_EQ(controller + dma, exceptions);
    EXPECT_EQ(psx_get_in_exception(), 0);
  });
}

} // namespace
} // namespace cd_test
