// A file read from a disc image the whole way through the translated BIOS:
// the CD-ROM start-up (events, interrupt hook-up, the driver's
// initialisation, the mount), the device registration, the file layer's
// open, read and close over the shipped CD-ROM device record, the kernel's
// driver, exception path and event services, and the emulated drive and
// DMA. Interrupts come through the host's long jumps, which the
// interpreted mode does not take: no listings, so that mode runs the
// translations too.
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
#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/bios/files/guest_bios_files.h"
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

#include <cstring>

namespace cdfs_test {
namespace {

using kernel_test::kEvents;
using psx_test::RunMode;

constexpr u32 kStart = 0xBFC02FB8u, kRegisterCd = 0xBFC02DD8u, kChangeDir = 0xBFC03A30u;
constexpr u32 kOpen = 0xBFC046C0u, kRead = 0xBFC04840u, kClose = 0xBFC04AA8u;
constexpr u32 kPath = 0x80100000u, kBuffer = 0x80120000u;
constexpr const char *kConfig = "BOOT = cdrom:\\SLES_000.01;1\r\nTCB = 4\r\n";

class CdFileSliceTest : public kernel_test::KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    machine_wiring_install();
    builder_.text_file("SYSTEM.CNF", kConfig).file("DATA/X.BIN", {0x58, 0x42}).min_sectors(64);
    image_ = dir_ / "slice.bin";
    psx_test::write_bytes(image_, builder_.raw());
    // Room for eight event blocks, all free.
    for (u32 i = 0; i < 8 * 28; i += 4) put_word(kEvents + i, 0);
    put_word(0x124u, 8 * 28);
    // The file layer's tables and the descriptors' numbers, as its
    // initialisation leaves them.
    put_word(bios_systab_file_descriptors, bios_descriptors);
    put_word(bios_systab_file_descriptors_size, bios_descriptors_size);
    put_word(bios_systab_device_records, bios_device_table);
    put_word(bios_systab_device_records_end, bios_device_table_end);
    for (u32 i = 0; i < 16; ++i) put_word(bios_descriptors + bios_descriptor_size * i + BIOS_FD(number), i);
    // The registration's cache flush (A0 44h) runs for real: its stores go
    // to the isolated cache only when the bus sees the status register.
    memory_set_sr_ptr(&cpu.cop0[12]);
    psx_irq_set_cause_ptr(&cpu.cop0[13]);
    set_step_budget(200'000'000);
  }
  void TearDown() override {
    memory_set_sr_ptr(nullptr);
    psx_irq_set_cause_ptr(nullptr);
    interrupts_init();
    interrupts_devices_install(nullptr);
    interrupts_sio_link_install(nullptr);
    psx_device_clocks_install(nullptr, 0);
    mmio_devices_install(nullptr);
    KernelTest::TearDown();
  }
  void start_mode() {
    interrupts_init();
    dma_init();
    cdrom_init(image_.string().c_str());
    ASSERT_TRUE(cdrom_has_disc());
    g_i_mask = 0;
    g_i_stat = 0;
    cpu.cop0[12] = 0x401u;
  }
  void put_text(u32 address, const std::string &text) {
    for (size_t i = 0; i <= text.size(); ++i) cpu.write_byte(address + (u32)i, i < text.size() ? (u8)text[i] : 0);
  }
  u32 open(const std::string &path) {
    put_text(kPath, path);
    return call(kOpen, {kPath, 1});
  }

  psx_test::TempDir dir_;
  psx_test::DiscBuilder builder_;
  std::filesystem::path image_;
};

TEST_F(CdFileSliceTest, TheBiosOpensAndReadsAFileOfTheDisc) {
  in_all_modes([&](RunMode mode) {
    start_mode();
    EXPECT_EQ(call(kStart), 1u) << "mounted, " << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(bios_cd_path_count), 2u) << "the root and DATA";
    EXPECT_EQ(call(kRegisterCd), 1u);

    const u32 fd = open("cdrom:\\SYSTEM.CNF;1");
    ASSERT_LT(fd, 16u) << psx_test::run_mode_name(mode);
    for (u32 i = 0; i < 2048; i += 4) put_word(kBuffer + i, 0xBBBBBBBBu);
    const u32 size = (u32)std::strlen(kConfig);
    EXPECT_EQ(call(kRead, {fd, kBuffer, 2048}), size) << "counted to the file's size";
    const psx_test::Bytes disc = builder_.cooked();
    EXPECT_EQ(std::memcmp(memory_get_ram_ptr() + (kBuffer & 0x1FFFFFu),
                          disc.data() + (size_t)builder_.lba_of("SYSTEM.CNF") * 2048, 2048),
              0)
        << "the whole sector moved";
    EXPECT_EQ(std::memcmp(memory_get_ram_ptr() + (kBuffer & 0x1FFFFFu), kConfig, size), 0);
    EXPECT_EQ(call(kClose, {fd}), fd);

    // A relative open after a change of directory; a directory without its
    // backslash loses its first character.
    put_text(kPath + 0x100, "\\data");
    EXPECT_EQ(call(kChangeDir, {0, kPath + 0x100}), 1u);
    const u32 rel = open("cdrom:x.bin");
    ASSERT_LT(rel, 16u);
    EXPECT_EQ(call(kRead, {rel, kBuffer, 2048}), 2u);
    EXPECT_EQ(cpu.read_byte(kBuffer), 0x58u);
    EXPECT_EQ(call(kClose, {rel}), rel);
    put_text(kPath + 0x100, "data");
    EXPECT_EQ(call(kChangeDir, {0, kPath + 0x100}), 1u);
    EXPECT_EQ(open("cdrom:X.BIN"), ~0u);
    EXPECT_EQ(word(BiosFileLastError), 2u);
    EXPECT_EQ(psx_get_in_exception(), 0);
  });
}

} // namespace
} // namespace cdfs_test
