/*
 * Drives the guest bus through its psx_ read and write functions and checks the results against
 * host memory, reached by pointer. The cases pick addresses from several segments, so one physical
 * byte is seen through different guest addresses. Many bus rules show up as a count rather than a
 * value, and the counters are process-wide, so a case takes a snapshot first and compares the
 * difference. The status register pointer and the last store's PC are inputs to the bus and must
 * be set before the store they are meant to affect.
 */
#include "core/bus/bus.h"
#include "core/bus/guest_sites.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/bus/mmio.h"
#include "tests/core/bus/bus_fixture.h"

#include <cstring>

namespace core_test {
namespace {

using Bus = BusTest;

TEST_F(Bus, RamMirrorsAndSegmentsReachTheSameWord) {
  put_ram_word(4, 0xA1B2C3D4u);
  // RAM is 2 MiB and repeats, so 0x00200004 and 0x80600004 both reduce to offset 4 once the
  // segment bits and the mirror bits are gone.
  for (u32 a : {0x00000004u, 0x00200004u, 0x80600004u, 0xA0000004u, 0x80000004u}) {
    EXPECT_EQ(psx_read_word(a), 0xA1B2C3D4u) << std::hex << a;
    // Little-endian order puts D4 C3 B2 A1 at offsets 4 to 7, so the half at 6 is 0xA1B2 and the
    // byte at 5 is 0xC3.
    EXPECT_EQ(psx_read_half(a + 2), 0xA1B2u) << std::hex << a;
    EXPECT_EQ(psx_read_byte(a + 1), 0xC3u) << std::hex << a;
  }
  psx_write_half(0xA0600006u, 0xFFFF1234u);
  EXPECT_EQ(get_ram_word(4), 0x1234C3D4u) << "a half store keeps the low 16 bits only";
  psx_write_byte(0x00200004u, 0x99);
  EXPECT_EQ(get_ram_word(4), 0x1234C399u);
}

TEST_F(Bus, ExpansionWindowIsOpenUntilAModAllocatesIt) {
  // An empty window answers all ones in the width of the access.
  EXPECT_EQ(psx_read_word(0x1F000000u), 0xFFFFFFFFu);
  EXPECT_EQ(psx_read_half(0x1F000002u), 0xFFFFu);
  EXPECT_EQ(psx_read_byte(0x9F000001u), 0xFFu);
  psx_write_word(0x1F000000u, 0x12345678u);
  EXPECT_EQ(psx_read_word(0x1F000000u), 0xFFFFFFFFu) << "stores to the empty window are dropped";

  EXPECT_EQ(psx_mod_memory_alloc(16, 3), 0u) << "alignment not a power of two";
  EXPECT_EQ(psx_mod_memory_alloc(0, 4), 0u);
  EXPECT_EQ(psx_mod_memory_alloc(16, 8192), 0u);
  // Zero is the failure answer of the allocator, while an alignment of 0 is accepted and gives the
  // start of the window.
  EXPECT_EQ(psx_mod_memory_alloc(16, 0), 0x9F000000u);
  EXPECT_EQ(psx_read_word(0x1F000000u), 0u) << "allocated bytes start zeroed";
  psx_write_word(0x9F000000u, 0x11223344u);
  psx_write_half(0xBF000004u, 0xAABBu);
  EXPECT_EQ(psx_read_word(0x1F000000u), 0x11223344u);
  EXPECT_EQ(psx_read_half(0x1F000002u), 0x1122u);
  EXPECT_EQ(psx_read_byte(0x1F000004u), 0xBBu);

  // The first 16 bytes end at offset 0x10, which already meets the alignment of 16, so no gap is
  // left and the high-water mark becomes 0x14.
  EXPECT_EQ(psx_mod_memory_alloc(4, 16), 0x9F000010u);
  // Bytes 16..19 are allocated: a word across the high-water mark is not.
  EXPECT_EQ(psx_read_word(0x1F000012u), 0xFFFFFFFFu);
  // The half covers offsets 0x12 and 0x13, both below the mark at 0x14, so it reads zeroed memory
  // rather than open bus.
  EXPECT_EQ(psx_read_half(0x1F000012u), 0u);
  EXPECT_EQ(psx_mod_memory_alloc(PSX_MOD_WINDOW_SIZE, 1), 0u) << "does not fit any more";
}

TEST_F(Bus, GpuWindowServesLinkedListNodes) {
  // Without an allocation the address falls back to its RAM mirror: 0xF00004 modulo 2 MiB is
  // 0x100004.
  EXPECT_EQ(psx_mod_gpu_dma_resolve_address(0x80F00004u), 0x100004u) << "nothing allocated yet";
  EXPECT_EQ(psx_mod_gpu_dma_memory_alloc(8, 0), 0x80F00000u);
  psx_write_word(0x80F00004u, 0xCAFEF00Du);
  EXPECT_EQ(psx_read_word(0x00F00004u), 0xCAFEF00Du);
  // The low two bits are cleared, 6 becoming 4, and the window address is kept because those bytes
  // are now allocated.
  EXPECT_EQ(psx_mod_gpu_dma_resolve_address(0x80F00006u), 0xF00004u);
  EXPECT_EQ(psx_mod_gpu_dma_resolve_address(0x80F00008u), 0x100008u) << "past the allocation";
  EXPECT_EQ(psx_mod_gpu_dma_resolve_address(0x80012347u), 0x012344u);
}

TEST_F(Bus, RomIsReadOnlyAndFixedRegionsAnswerTheirValues) {
  // The ROM is filled through its host pointer, since a store through the bus would be dropped.
  u8 *rom = memory_get_bios_rom_ptr();
  psx_le_put32(rom, 0x3C080000u);
  psx_le_put32(rom + PSX_BIOS_ROM_SIZE - 4, 0x0BADC0DEu);
  psx_write_word(0xBFC00000u, 0xFFFFFFFFu);
  psx_write_byte(0x9FC00000u, 0xFF);
  EXPECT_EQ(psx_read_word(0xBFC00000u), 0x3C080000u);
  EXPECT_EQ(psx_read_word(0x1FC7FFFCu), 0x0BADC0DEu);
  EXPECT_EQ(psx_read_half(0x9FC7FFFEu), 0x0BADu);

  u64 accesses = g_mmio_access_count, open = g_io_openbus_reads;
  EXPECT_EQ(psx_read_word(0x1F802000u), 0u) << "expansion region 2";
  EXPECT_EQ(g_mmio_access_count, accesses + 1) << "went through the port decode";
  EXPECT_EQ(g_io_openbus_reads, open);

  EXPECT_EQ(psx_read_word(0x1FA00000u), 0u) << "unmapped";
  // A KSEG2 read gives zero and is told apart from other zero answers by its counter.
  u64 kseg2 = g_kseg2_ignored_reads;
  EXPECT_EQ(psx_read_word(0xC0000000u), 0u);
  EXPECT_EQ(g_kseg2_ignored_reads, kseg2 + 1);
}

TEST_F(Bus, CacheControlTakesWordAccessesOnly) {
  psx_write_word(0xFFFE0130u, 0x0001E988u);
  EXPECT_EQ(psx_read_word(0xFFFE0130u), 0x0001E988u);
  // Narrow accesses to the cache control address are treated as ignored KSEG2 accesses, so they
  // move these counters and leave the register as it was.
  u64 reads = g_kseg2_ignored_reads, writes = g_kseg2_ignored_writes;
  EXPECT_EQ(psx_read_half(0xFFFE0130u), 0u);
  EXPECT_EQ(g_kseg2_ignored_reads, reads + 1);
  psx_write_half(0xFFFE0130u, 0);
  EXPECT_EQ(g_kseg2_ignored_writes, writes + 1);
  EXPECT_EQ(psx_read_word(0xFFFE0130u), 0x0001E988u);
}

TEST_F(Bus, IsolatedCacheDropsStoresButCountsThem) {
  u32 sr = 0x00010000u;
  // The bus holds the pointer, not a copy: clearing sr further down lets stores through again
  // without a second call. Bit 16 is the isolate-cache bit.
  memory_set_sr_ptr(&sr);
  EXPECT_EQ(memory_get_sr(), 0x00010000u);
  u64 stores = g_guest_store_count, kseg2 = g_kseg2_ignored_writes;
  psx_write_word(0x80001000u, 0xDEADBEEFu);
  psx_write_half(0x1F800000u, 0x1234u);
  psx_write_byte(0xC0000000u, 1);
  EXPECT_EQ(get_ram_word(0x1000), 0u);
  EXPECT_EQ(psx_read_half(0x1F800000u), 0u);
  EXPECT_EQ(g_guest_store_count, stores + 3);
  EXPECT_EQ(g_kseg2_ignored_writes, kseg2) << "the isolate rule comes first for narrow stores";
  // The word store reaches the cache control word before the isolate rule.
  psx_write_word(0xFFFE0130u, 0x804u);
  EXPECT_EQ(psx_read_word(0xFFFE0130u), 0x804u);

  sr = 0;
  psx_write_word(0x80001000u, 0xDEADBEEFu);
  EXPECT_EQ(get_ram_word(0x1000), 0xDEADBEEFu);
}

TEST_F(Bus, BootScratchStoresAreDroppedOnlyAfterGameStart) {
  // Each entry pairs a store PC with the words guarded for it. WORD0 covers address 0 alone; WORDS
  // still covers 0xC but no longer 0x10.
  static const PsxBusSite sites[] = {{0x800125ACu, PSX_BUS_SITE_SCRATCH_WORD0},
                                     {0xBFC41C50u, PSX_BUS_SITE_SCRATCH_WORD0},
                                     {0xBFC10A00u, PSX_BUS_SITE_SCRATCH_WORDS}};
  psx_bus_sites_add(sites, 3);
  struct Case {
    u32 addr, site;
    bool dropped_after_start;
  };
  const Case cases[] = {
      {0x80000000u, 0x800125ACu, true},  {0x80000000u, 0xBFC41C50u, true},
      {0x80000004u, 0x800125ACu, false}, {0x8000000Cu, 0xBFC10A00u, true},
      {0x80000010u, 0xBFC10A00u, false}, {0x80000000u, 0x80012438u, false},
  };
  // The pass before the start has to come first, because the loop has no step that takes the start
  // mark back.
  for (bool started : {false, true}) {
    if (started) fntrace_mark_game_started(&cpu);
    for (const Case &c : cases) {
      // The word is zeroed first, so finding zero after storing a nonzero value means that the
      // store was dropped.
      put_ram_word(c.addr & PSX_RAM_MASK, 0);
      g_debug_last_store_pc = c.site;
      psx_write_word(c.addr, 0x12345678u);
      bool dropped = get_ram_word(c.addr & PSX_RAM_MASK) == 0;
      EXPECT_EQ(dropped, started && c.dropped_after_start)
          << std::hex << c.addr << " from " << c.site << (started ? " after" : " before") << " start";
    }
  }
  put_ram_word(0, 0);
  g_debug_last_store_pc = 0x800125ACu;
  psx_write_half(0x80000000u, 0x5678u);
  EXPECT_EQ(get_ram_word(0), 0x5678u) << "only word stores are guarded";
}

TEST_F(Bus, MisalignedAccessesAtTheTopWrapInsideTheirRegion) {
  struct Region {
    const char *name;
    u8 *base;
    u32 size, guest_base;
  };
  const Region regions[] = {
      {"ram", memory_get_ram_ptr(), PSX_RAM_SIZE, 0x80000000u},
      {"scratchpad", memory_get_scratchpad_ptr(), PSX_SCRATCHPAD_SIZE, 0x1F800000u},
      {"rom", memory_get_bios_rom_ptr(), PSX_BIOS_ROM_SIZE, 0xBFC00000u},
  };
  for (const Region &r : regions) {
    SCOPED_TRACE(r.name);
    // The last two and first two bytes get distinct values. A word at size - 2 then collects 33 44
    // 11 22, which reads as 0x22114433, and the raw word at size - 1 also takes in byte 2,
    // expected to be zero.
    r.base[0] = 0x11;
    r.base[1] = 0x22;
    r.base[r.size - 2] = 0x33;
    r.base[r.size - 1] = 0x44;
    EXPECT_EQ(psx_read_word(r.guest_base + r.size - 2), 0x22114433u);
    EXPECT_EQ(psx_read_half(r.guest_base + r.size - 1), 0x1144u);
    EXPECT_EQ(psx_read_word_raw(r.guest_base + r.size - 1), 0x00221144u);
  }
  // Stores wrap the same way (ROM drops them).
  psx_write_word(0x801FFFFEu, 0xA4A3A2A1u);
  u8 *ram = memory_get_ram_ptr();
  EXPECT_EQ(ram[PSX_RAM_SIZE - 2], 0xA1);
  EXPECT_EQ(ram[PSX_RAM_SIZE - 1], 0xA2);
  EXPECT_EQ(ram[0], 0xA3);
  EXPECT_EQ(ram[1], 0xA4);
  psx_write_half(0x1F8003FFu, 0xB2B1u);
  u8 *pad = memory_get_scratchpad_ptr();
  EXPECT_EQ(pad[PSX_SCRATCHPAD_SIZE - 1], 0xB1);
  EXPECT_EQ(pad[0], 0xB2);
}

TEST_F(Bus, ScratchpadIsReachedThroughEverySegment) {
  psx_write_word(0xBF800010u, 0x01020304u);
  EXPECT_EQ(psx_read_word(0x1F800010u), 0x01020304u);
  EXPECT_EQ(psx_read_byte(0x9F800013u), 0x01u);
  EXPECT_EQ(psx_read_word(0x1F800400u), 0u) << "past the scratchpad is not a mirror";
}

TEST_F(Bus, StoresToTheWatchedWordAreRingedWithTheirSite) {
  put_ram_word(PSX_D44_OFFSET, 7);
  g_debug_last_store_pc = 0x800F1234u;
  // The sequence count before the store is also the number of the next entry, and modulo the ring
  // size it gives that entry's slot.
  u64 seq = g_d44_seq;
  psx_write_word(0x80000000u | PSX_D44_OFFSET, 9);
  psx_write_word(0x80000000u | (PSX_D44_OFFSET + 4), 9);
  ASSERT_EQ(g_d44_seq, seq + 1);
  const D44Entry &e = g_d44_ring[seq % PSX_D44_RING_SIZE];
  EXPECT_EQ(e.seq, seq);
  EXPECT_EQ(e.old_value, 7u);
  EXPECT_EQ(e.new_value, 9u);
  EXPECT_EQ(e.store_pc, 0x800F1234u);
}

TEST_F(Bus, EveryRawStoreIsCounted) {
  // The count covers stores whatever becomes of them: of these four, the ones to ROM and KSEG2
  // change no memory.
  u64 stores = g_guest_store_count;
  psx_write_word(0x80000100u, 1);
  psx_write_byte(0xBFC00000u, 1);
  psx_write_half_raw(0x1F000000u, 1);
  psx_write_word(0xC0001000u, 1);
  EXPECT_EQ(g_guest_store_count, stores + 4);
}

} // namespace
} // namespace core_test
