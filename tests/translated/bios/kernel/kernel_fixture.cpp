#include "tests/translated/bios/kernel/kernel_fixture.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "translated/bios/bios_dispatch.h"
#include "tests/support/rom_builder.h"
#include "tools/bios_image/rom_image.h"

#include <cstring>

namespace kernel_test {
namespace {

// Rebuilt listings of the routines the image has no instructions for, and
// where their code ends (the assembled text may be padded past it).
struct Rebuilt {
  const char *file;
  u32 from, to;
};
// This folder's (load_kernel_listings names them, for the listing comparison)
// and the pad driver's.
constexpr Rebuilt kKernelRebuilt[] = {
    {"interrupt_sources.s", 0x16E4u, 0x1A74u}, {"root_counters.s", 0x1A74u, 0x1EB8u},
    {"handler_lists.s", 0x1EB8u, 0x1F6Cu},     {"kernel_heap.s", 0x2088u, 0x2610u},
    {"event_delivery.s", 0x2610u, 0x275Cu},    {"zeroed_allocation.s", 0x275Cu, 0x279Cu}};
constexpr Rebuilt kPadRebuilt[] = {
    {"../pads/sio_reset.s", 0x3748u, 0x3834u}, {"../pads/pad_exchange.s", 0x3A4Cu, 0x3E6Cu},
    {"../pads/pad_vblank.s", 0x3E6Cu, 0x40A0u}, {"../pads/pad_driver.s", 0x40A0u, 0x45ECu}};

std::vector<u32> rebuilt_words(const Rebuilt &r) {
  std::vector<u32> w = psx_test::listing_words(PSX_LISTING(r.file), r.from);
  EXPECT_GE(w.size(), (r.to - r.from) / 4) << r.file;
  w.resize((r.to - r.from) / 4);
  return w;
}

psx_test::RomImageBuilder kernel_image() {
  psx_test::RomImageBuilder rom = psx_test::RomImageBuilder::shipped();
  auto put = [&](const Rebuilt &r) {
    const std::vector<u32> w = rebuilt_words(r);
    for (size_t i = 0; i < w.size(); ++i) rom.kernel_word(r.from + 4 * (u32)i, w[i]);
  };
  for (const Rebuilt &r : kKernelRebuilt) put(r);
  for (const Rebuilt &r : kPadRebuilt) put(r);
  return rom;
}

psx_test::RomImageBuilder &image() {
  static psx_test::RomImageBuilder s_rom = kernel_image();
  return s_rom;
}

void copy_rom(u32 ram, u32 rom_offset, u32 bytes) {
  std::memcpy(memory_get_ram_ptr() + ram, memory_get_bios_rom_ptr() + rom_offset, bytes);
}

} // namespace

void KernelTest::SetUp() {
  GuestHarness::SetUp();
  activate(image().install(ReduZERE_psx_bios_backend.kernel_bodies, ReduZERE_psx_bios_backend.kernel_body_count));
  psx_kernel_bless_reset_for_boot();
  // The reset's kernel copy; the start-up's stubs and A0 table.
  copy_rom(RomImage::kKernelRam, RomImage::kKernelRom, RomImage::kKernelEnd - RomImage::kKernelRam);
  copy_rom(0x80u, 0x6950u, 16);
  copy_rom(0xA0u, 0x6960u, 48);
  std::memcpy(memory_get_ram_ptr() + 0x200u, memory_get_ram_ptr() + 0x464Cu, 192 * 4);
  put_word(0x100u, kListHeads);
  put_word(0x108u, kProcess);
  put_word(kProcess, kThread);
  put_word(0x120u, kEvents);
  put_word(0x124u, 0);
  put_word(0x4BF8u, kDefaultExitBuffer);
  // The translations fetch the ROM copy's lines and the interpreter RAM's:
  // without the cache model the modes agree on every other cycle.
  g_psx_icache_active = 0;
}

void KernelTest::load_kernel_listings() {
  // In address order and the image's code last: each overwrites the padding
  // the assembler put past the end of the one before it.
  load_listing(PSX_LISTING("interrupt_sources.s"), 0x16E4u);
  load_listing(PSX_LISTING("root_counters.s"), 0x1A74u);
  load_listing(PSX_LISTING("handler_lists.s"), 0x1EB8u);
  load_listing(PSX_LISTING("kernel_heap.s"), 0x2088u);
  load_listing(PSX_LISTING("event_delivery.s"), 0x2610u);
  load_listing(PSX_LISTING("zeroed_allocation.s"), 0x275Cu);
  for (const Rebuilt &r : kPadRebuilt) load_listing(r.from, rebuilt_words(r));
  // The image's own: the cause dispatch with the record installer, the
  // exception path, the table dispatchers, the controller driver's print
  // stub and busy-wait, the card driver's steps, fast data path and SIO0
  // interrupt handler.
  load_image_listing(0x1F6Cu);
  load_image_listing(0x279Cu);
  load_image_listing(0x2A80u);
  load_image_listing(0x2B14u);
  load_image_listing(0x2B5Cu);
  load_image_listing(0x350Cu);
  load_image_listing(0x3834u);
}

std::vector<u32> KernelTest::list(u32 n) {
  std::vector<u32> out;
  for (u32 r = word(kListHeads + 8 * n); r && out.size() < 32; r = word(r)) out.push_back(r);
  return out;
}

void KernelTest::set_list(u32 n, const std::vector<u32> &records) {
  put_word(kListHeads + 8 * n, records.empty() ? 0 : records[0]);
  for (size_t i = 0; i < records.size(); ++i) put_word(records[i], i + 1 < records.size() ? records[i + 1] : 0);
}

void KernelTest::put_record(u32 at, u32 handler, u32 verifier) {
  put_word(at, 0);
  put_word(at + 4, handler);
  put_word(at + 8, verifier);
  put_word(at + 12, 0x5BA7E000u | (at & 0xFFFu));
}

} // namespace kernel_test
