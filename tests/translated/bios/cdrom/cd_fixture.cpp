/*
 * Puts the driver's rebuilt code where the tests run it and wires up the doubles around it. Setup
 * writes each assembled listing to both the image's kernel copy and RAM, then creates the scripted
 * controller; a test may afterwards load the listings for interpreted runs and install the event
 * fakes. The fakes and the controller share one timeline, because each recorded event carries the
 * number of port writes seen so far.
 */
#include "tests/translated/bios/cdrom/cd_fixture.h"

#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "tools/bios_image/rom_image.h"

#include <cstring>

namespace cd_test {
namespace {

// The driver's rebuilt listings and where each one's code ends.
struct Rebuilt {
  const char *file;
  u32 from, to;
};
// Each end is the next entry's start, so the eight ranges cover 0x540 to 0x16E4 without a gap.
constexpr Rebuilt kRebuilt[] = {{"fast_fill.s", 0x540u, 0x6F8u},
                                {"cd_event_resets.s", 0x6F8u, 0x810u},
                                {"cd_sector_dma.s", 0x810u, 0xA14u},
                                {"cd_irq_dispatch.s", 0xA14u, 0xCCCu},
                                {"cd_responses.s", 0xCCCu, 0x1128u},
                                {"cd_data_end_error.s", 0x1128u, 0x12BCu},
                                {"cd_commands.s", 0x12BCu, 0x153Cu},
                                {"cd_init.s", 0x153Cu, 0x16E4u}};

std::vector<u32> rebuilt_words(const Rebuilt &r) {
  std::vector<u32> w = psx_test::listing_words(PSX_LISTING(r.file), r.from);
  EXPECT_GE(w.size(), (r.to - r.from) / 4) << r.file;
  // Cuts what the assembler emits past the code's end, which would otherwise overwrite the next
  // routine: 0x6F8 to 0x810 keeps 0x118 / 4 = 70 words.
  w.resize((r.to - r.from) / 4);
  return w;
}

} // namespace

void CdTest::SetUp() {
  KernelTest::SetUp();
  for (const Rebuilt &r : kRebuilt) {
    const std::vector<u32> w = rebuilt_words(r);
    std::memcpy(memory_get_bios_rom_ptr() + RomImage::kKernelRom + (r.from - RomImage::kKernelRam), w.data(),
                w.size() * 4);
    std::memcpy(memory_get_ram_ptr() + r.from, w.data(), w.size() * 4);
  }
  psx_kernel_bless_note_range(RomImage::kKernelRam, RomImage::kKernelEnd - RomImage::kKernelRam);
  cd = std::make_unique<psx_test::CdControllerDouble>();
}

void CdTest::TearDown() {
  cd.reset();
  KernelTest::TearDown();
}

void CdTest::load_cd_listings() {
  load_listing(PSX_LISTING("fast_fill.s"), 0x540u);
  load_listing(PSX_LISTING("cd_event_resets.s"), 0x6F8u);
  load_listing(PSX_LISTING("cd_sector_dma.s"), 0x810u);
  load_listing(PSX_LISTING("cd_irq_dispatch.s"), 0xA14u);
  load_listing(PSX_LISTING("cd_responses.s"), 0xCCCu);
  load_listing(PSX_LISTING("cd_data_end_error.s"), 0x1128u);
  load_listing(PSX_LISTING("cd_commands.s"), 0x12BCu);
  load_listing(PSX_LISTING("cd_init.s"), 0x153Cu);
  // Each text ends padded to 16 bytes: the next listing puts back the
  // words the padding covered, the kernel's after the last.
  load_kernel_listings();
}

void CdTest::put_kernel_words(u32 ram, std::initializer_list<u32> words) {
  u32 at = ram;
  for (u32 w : words) {
    std::memcpy(memory_get_bios_rom_ptr() + RomImage::kKernelRom + (at - RomImage::kKernelRam), &w, 4);
    put_word(at, w);
    at += 4;
  }
  psx_kernel_bless_note_range(ram, 4 * (u32)words.size());
}

void CdTest::put_rom_word(u32 rom, u32 value) {
  // Takes a full ROM address, such as 0xBFC0A074, and leaves RAM alone.
  std::memcpy(memory_get_bios_rom_ptr() + (rom - RomImage::kBase), &value, 4);
}

// Guest words are not reset here, so a case must put back those its run changes.
void CdTest::restart() {
  cd->restart();
  delivered.clear();
  undelivered.clear();
}

void CdTest::fake_event_calls() {
  kernel_call(0xB0u, 0x07u, 0x0707u, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &c) {
    // Registers 4 and 5 are a0 and a1, the class and the specifier. A count of 0 proves the call
    // came before the first port write.
    delivered.push_back({c.gpr[4], c.gpr[5], (u32)cd->writes().size()});
  });
  kernel_call(0xB0u, 0x20u, 0x2020u, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &c) {
    undelivered.push_back({c.gpr[4], c.gpr[5], (u32)cd->writes().size()});
  });
}

u32 CdTest::controller_interrupt(u8 flags, std::vector<u8> response) {
  // Bits 2 (CD-ROM) and 3 (DMA) are enabled but only bit 2 is pending, so the verifier accepts it.
  g_i_mask = 0x0C;
  g_i_stat = 0x04;
  cd->raise(flags, std::move(response));
  return call(0xA8Cu);
}

} // namespace cd_test
