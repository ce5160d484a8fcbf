/*
 * Stands in for the devices at the far end of each DMA channel and sets up the controller for a
 * test. Words sent to the GPU or SPU are appended to static vectors, reads come from counters or a
 * prepared queue, and tests inspect those records afterwards. SetUp clears RAM, interrupt state
 * and records before installing the table and resetting the controller. Some tests call it again
 * midway to start over, so it must stay repeatable.
 */
#include "tests/devices/dma/dma_fixture.h"

#include "core/bus/bus.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "devices/machine/machine.h"

#include <cstring>

namespace dma_test {

std::vector<u32> FakeEnds::gp0;
std::vector<u32> FakeEnds::gp0_sources;
std::vector<std::pair<u32, u32>> FakeEnds::nodes;
int FakeEnds::lists_begun;
int FakeEnds::lists_ended;
u32 FakeEnds::gpuread_next;
std::vector<u32> FakeEnds::spu_in;
u32 FakeEnds::spu_out_next;
std::deque<u32> FakeEnds::cd_words;
u32 FakeEnds::cd_sector_words;
s32 FakeEnds::setloc_lba;
int FakeEnds::cd_read_pos;
std::vector<std::pair<u32, u32>> FakeEnds::before_dma;
std::vector<std::pair<u32, u32>> FakeEnds::on_dma;

void FakeEnds::reset() {
  gp0.clear();
  gp0_sources.clear();
  nodes.clear();
  lists_begun = lists_ended = 0;
  // GPU and SPU reads count up from different bases, so a word found in RAM tells which device it
  // came from and in what order.
  gpuread_next = 0x1000;
  spu_in.clear();
  spu_out_next = 0x5000;
  cd_words.clear();
  cd_sector_words = 512;
  // -1 stands for no Setloc target, and the controller then logs no read.
  setloc_lba = -1;
  cd_read_pos = 0;
  before_dma.clear();
  on_dma.clear();
}

// The lambdas capture nothing and work on the static members, so a test can copy the table and
// replace single entries.
const DmaDevices FakeEnds::table = {
    .gpu_write_gp0 = [](u32 w) { gp0.push_back(w); },
    .gpu_write_gp0_packet = nullptr, // word by word unless a test hands packets over
    .gpu_set_gp0_source = [](u32 a) { gp0_sources.push_back(a); },
    .gpu_read_gpuread = [] { return gpuread_next++; },
    .gpu_set_gp0_linked_list_node = [](u32 a, u32 n) { nodes.emplace_back(a, n); },
    .gpu_ws_begin_linked_list = [] { ++lists_begun; },
    .gpu_ws_prepass_linked_list = [](u32) {},
    .gpu_ws_end_linked_list = [] { ++lists_ended; },
    .spu_dma_write = [](u32 w) { spu_in.push_back(w); },
    .spu_dma_read = [] { return spu_out_next++; },
    .cdrom_dma_ready = [] { return (u32)!cd_words.empty(); },
    .cdrom_dma_read =
        [] {
          // An empty queue yields 0 and leaves the read position alone, so the position counts
          // only bytes really handed out.
          if (cd_words.empty()) return 0u;
          u32 w = cd_words.front();
          cd_words.pop_front();
          cd_read_pos += 4;
          return w;
        },
    .cdrom_dma_sector_word_count = [] { return cd_sector_words; },
    .cdrom_get_setloc_lba = [] { return setloc_lba; },
    .cdrom_debug_snapshot =
        [](CdromDebugSnapshot *s) {
          if (!s) return;
          *s = CdromDebugSnapshot{};
          s->sector_read_pos = cd_read_pos;
          s->sector_available = !cd_words.empty();
          s->sector_size = 2340;
          s->mode_reg = 0x20;
          s->last_sector_lba = 1234;
        },
    .overlay_capture_before_dma = [](u32 a, u32 n) { before_dma.emplace_back(a, n); },
    .overlay_capture_on_dma = [](u32 a, u32 n, const void *) { on_dma.emplace_back(a, n); },
};

void DmaTest::SetUp() {
  std::memset(memory_get_ram_ptr(), 0, PSX_RAM_SIZE);
  irq_regs_reset();
  FakeEnds::reset();
  machine_wiring_install();
  // The fake ends go in after the machine wiring, and the controller is reset last, with them
  // already in place.
  dma_devices_install(&FakeEnds::table);
  dma_init();
}

void DmaTest::TearDown() { dma_devices_install(nullptr); }

// Goes straight to RAM, past the bus, so preparing data adds nothing to store counts or watches.
// The mask folds mirrors together: 0x80010000 and 0x10000 are the same word.
void DmaTest::put_word(u32 addr, u32 v) { psx_le_put32(memory_get_ram_ptr() + (addr & PSX_RAM_MASK), v); }

u32 DmaTest::word(u32 addr) { return psx_le_get32(memory_get_ram_ptr() + (addr & PSX_RAM_MASK)); }

// CHCR must come last, because storing its busy bit starts the transfer with whatever the other
// registers hold. Channels that complete at once are finished when this returns.
void DmaTest::start(u32 ch, u32 madr, u32 bcr, u32 chcr) {
  dma_write(kDpcr, 0x0FEDCBA9u); // every channel enabled
  dma_write(madr_port(ch), madr);
  dma_write(bcr_port(ch), bcr);
  dma_write(chcr_port(ch), chcr | kBusy);
}

u32 DmaTest::irq_status() { return g_i_stat; }

// Changes only the interrupt status and leaves DICR's flags as they are, so a test can tell a new
// edge from an old one.
void DmaTest::ack_irq3() { g_i_stat &= ~8u; }

} // namespace dma_test
