// One turn of the dispatch loop: table look-up, the call of the native
// function and the return to the loop, in host time per round trip.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/dispatch_game.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "translated/bios/bios_dispatch.h"
#include "translated/kit/xl_tables.h"
#include "core/hle/hle.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// A guest function as short as they come: one step, then jr ra with ra 0.
void tiny(CPUState *cpu) {
  g_psx_cyc_bb_defer += 1;
  psx_cyc_step(cpu, 0x4u);
  psx_cyc_batch_flush();
  cpu->pc = 0;
  if (--g_psx_cyc_bb_defer == 0) psx_cyc_batch_flush();
}

// Full-size tables: 3,989 BIOS rows, and 11,855 game rows of 28 bytes each
// in the game text window (0x800DF000 on), with the run-time code above it
// as the game's configuration has it.
constexpr u32 kText = 0x800DF000u, kTextEnd = 0x13B800u, kRow = 28;
struct Tables {
  std::vector<PsxBiosDispatchEntry> bios;
  std::vector<PsxGameDispatchEntry> game;
  std::vector<PsxCodeRange> ranges;
  std::vector<u8> image;
  Tables() {
    for (u32 i = 0; i < 3989; ++i) bios.push_back({0x1FC00000u + 16 * i, tiny});
    for (u32 i = 0; i < 11855; ++i) {
      ranges.push_back({kText + kRow * i, kRow});
      game.push_back({kText + kRow * i, 0, i, 1, tiny});
    }
    image.assign(11855 * kRow, 0);
  }
};

// The tables, the text image and the overlay floor of set_up for one
// benchmark's scope; the collected tables, no image and the floor as they
// were afterwards, so that what runs next (a whole program in a child)
// finds the shipped BIOS.
struct Installed {
  const u32 floor = g_overlay_region_floor;
  Installed(const Installed &) = delete;
  Installed() = default;
  ~Installed() {
    ReduZERE_dispatch_table_set(nullptr, 0);
    xl_game_tables_install();
    dirty_ram_unregister_text_image();
    g_overlay_region_floor = floor;
  }
};

CPUState *set_up() {
  static Tables t;
  static CPUState cpu;
  psx_cycles_reset_for_boot();
  psx_cpu_reset(&cpu);
  psx_bios_activate(&ReduZERE_psx_bios_backend);
  ReduZERE_dispatch_table_set(t.bios.data(), (u32)t.bios.size());
  psx_game_dispatch_tables_set(t.game.data(), (u32)t.game.size(), t.ranges.data(), (u32)t.ranges.size());
  g_overlay_region_floor = kTextEnd;
  // RAM holds the code whatever ran before.
  const u32 at = kText & PSX_RAM_MASK;
  std::memcpy(memory_get_ram_ptr() + at, t.image.data(), t.image.size());
  dirty_ram_register_text_image(at, t.image.data(), (u32)t.image.size());
  return &cpu;
}

// A row of the BIOS table: found in at most 12 probes.
void BM_DispatchBiosRoundTrip(benchmark::State &state) {
  const Installed tables;
  CPUState *cpu = set_up();
  u32 i = 0;
  for (auto _ : state) {
    psx_dispatch(cpu, 0xBFC00000u + 16 * (i % 3989));
    i += 997;
  }
}
BENCHMARK(BM_DispatchBiosRoundTrip);

// Game code: a BIOS miss, the game table's 11,855 rows, the range check
// against the executable image, the call. The argument is the number of
// functions called in turn: a hot loop's few, or all of them scattered.
void BM_DispatchGameRoundTrip(benchmark::State &state) {
  const Installed tables;
  CPUState *cpu = set_up();
  const u32 set = (u32)state.range(0);
  u32 i = 0;
  for (auto _ : state) {
    psx_dispatch(cpu, kText + kRow * ((i % set) * (11855 / set)));
    i += 4801;
  }
}
BENCHMARK(BM_DispatchGameRoundTrip)->Arg(64)->Arg(11855);

// The game table's binary search alone, same working sets.
void BM_GameTableSearch(benchmark::State &state) {
  const Installed tables;
  set_up();
  const u32 set = (u32)state.range(0);
  u32 i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(psx_game_is_function_entry(kText + kRow * ((i % set) * (11855 / set))));
    i += 4801;
  }
}
BENCHMARK(BM_GameTableSearch)->Arg(64)->Arg(11855);

} // namespace
