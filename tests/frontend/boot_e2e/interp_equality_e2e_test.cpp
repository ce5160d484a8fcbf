// The shipped BIOS's start-up shell for 600 frames with the kernel code the
// image carries run by the interpreter, once a block at a time as the
// program runs it and once one instruction at a time: every device port
// access and every load in order, each with its value and the clock, and at
// every vertical blank RAM, the scratchpad, the registers and the clock must
// agree. From the first vertical blank on (the kernel copied to RAM), the
// rows of the kernel functions whose RAM holds real code are left out of
// the dispatch table, so those run through the dirty-RAM dispatch: the
// exception path, the cause and table-call dispatch, the card and pad
// driver's steps.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/interp/interp.h"
#include "core/interp/block/block.h"
#include "core/interp/block/interp_block_run.h"
#include "generated/bios/bios_dispatch.h"
#include "generated/kit/xl_calls.h"
#include "generated/kit/xl_tables.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

namespace {

using namespace boot_e2e;

constexpr u32 kKernelKey = 0x500u, kKernelSpan = 0x46A0u;
// The word the image fills kernel code it does not carry with.
constexpr u32 kNoCode = 0x02EB400Du;

// What a run saw: a running digest of the ordered accesses, and one line
// per frame.
struct Seen {
  u64 accesses = 0, digest = 0xCBF29CE484222325ull;
  std::vector<std::string> frames;
  std::vector<PsxBiosDispatchEntry> rows;
  MmioDevices ports{};
  const MmioDevices *machine = nullptr;
  bool set_up = false;
} s_seen;

void mix(u64 v) {
  for (int i = 0; i < 8; ++i) {
    s_seen.digest ^= (v >> (8 * i)) & 0xFFu;
    s_seen.digest *= 0x100000001B3ull;
  }
}

// An access: kind, address, value and the clock then.
void note(u32 kind, u32 address, u32 value) {
  ++s_seen.accesses;
  mix((u64)kind << 32 | address);
  mix((u64)value << 32 | (u32)s_seen.accesses);
  mix(psx_get_cycle_count());
}

u64 bytes_digest(const u8 *p, size_t n) {
  u64 h = 0xCBF29CE484222325ull;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

void on_xl_load(u32 kind, u32 a, u32 v) { note(0x100 | kind, a, v); }
void on_interp_load(u32 kind, u32 a, u32 v, u32 pc) { note(0x200 | kind, a, v ^ pc); }

// The machine's device table with every entry noted first.
#define PORT_READ(name, k)                                                                                           \
  u32 name(u32 P) {                                                                                                  \
    const u32 v = s_seen.machine->name(P);                                                                           \
    note(k, P, v);                                                                                                   \
    return v;                                                                                                        \
  }
#define PORT_WRITE(name, k)                                                                                          \
  void name(u32 P, u32 v) {                                                                                          \
    note(k, P, v);                                                                                                   \
    s_seen.machine->name(P, v);                                                                                      \
  }
#define WORD_WRITE(name, k)                                                                                          \
  void name(u32 v) {                                                                                                 \
    note(k, 0, v);                                                                                                   \
    s_seen.machine->name(v);                                                                                         \
  }
PORT_READ(sio_read, 1)
PORT_READ(dma_read, 2)
PORT_READ(cdrom_read, 3)
PORT_READ(mdec_read, 4)
PORT_READ(spu_read, 5)
PORT_READ(exp2_read, 6)
PORT_WRITE(sio_write, 11)
PORT_WRITE(dma_write, 12)
PORT_WRITE(cdrom_write, 13)
PORT_WRITE(mdec_write, 14)
PORT_WRITE(spu_write, 15)
PORT_WRITE(exp2_write, 16)
WORD_WRITE(gpu_write_gp0, 21)
WORD_WRITE(gpu_write_gp1, 22)
WORD_WRITE(debug_port_write, 23)
#undef PORT_READ
#undef PORT_WRITE
#undef WORD_WRITE
u32 gpu_read_gpuread() {
  const u32 v = s_seen.machine->gpu_read_gpuread();
  note(7, 0x1F801810u, v);
  return v;
}
u32 gpu_read_gpustat() {
  const u32 v = s_seen.machine->gpu_read_gpustat();
  note(8, 0x1F801814u, v);
  return v;
}
void dma_write_masked(u32 P, u32 v, u32 mask) {
  note(17, P, v ^ mask);
  s_seen.machine->dma_write_masked(P, v, mask);
}

// Whether the kernel body that holds key is all code in RAM.
bool carried_in_ram(u32 key) {
  for (u32 i = 0; i < psx_bios_kernel_body_count; ++i) {
    const PsxBiosKernelBody &b = psx_bios_kernel_bodies[i];
    if (key < b.start || key >= b.end) continue;
    for (u32 a = b.start & ~3u; a < b.end; a += 4) {
      u32 w;
      std::memcpy(&w, memory_get_ram_ptr() + a, 4);
      if (w == kNoCode) return false;
    }
    return true;
  }
  return false;
}

void interpret_kernel_code() {
  Seen &s = s_seen;
  u32 n = 0;
  const PsxBiosDispatchEntry *rows = xl_bios_rows(&n);
  for (u32 i = 0; i < n; ++i)
    if (rows[i].key - kKernelKey >= kKernelSpan || !carried_in_ram(rows[i].key)) s.rows.push_back(rows[i]);
  ASSERT_LT(s.rows.size(), n) << "some kernel code runs interpreted";
  ReduZERE_dispatch_table_set(s.rows.data(), (u32)s.rows.size());
}

void set_up(u32) {
  Seen &s = s_seen;
  if (s.set_up) return;
  s.set_up = true;
  s.machine = g_mmio_devices;
  s.ports = *s.machine;
  s.ports.sio_read = sio_read;
  s.ports.dma_read = dma_read;
  s.ports.cdrom_read = cdrom_read;
  s.ports.mdec_read = mdec_read;
  s.ports.spu_read = spu_read;
  s.ports.exp2_read = exp2_read;
  s.ports.sio_write = sio_write;
  s.ports.dma_write = dma_write;
  s.ports.cdrom_write = cdrom_write;
  s.ports.mdec_write = mdec_write;
  s.ports.spu_write = spu_write;
  s.ports.exp2_write = exp2_write;
  s.ports.gpu_write_gp0 = gpu_write_gp0;
  s.ports.gpu_write_gp1 = gpu_write_gp1;
  s.ports.debug_port_write = debug_port_write;
  s.ports.gpu_read_gpuread = gpu_read_gpuread;
  s.ports.gpu_read_gpustat = gpu_read_gpustat;
  s.ports.dma_write_masked = dma_write_masked;
  mmio_devices_install(&s.ports);
  g_xl_trace = on_xl_load;
  g_interp_trace = on_interp_load;
}

bool on_frame(uint64_t frame) {
  Seen &s = s_seen;
  if (frame == 1) interpret_kernel_code();
  const CPUState *cpu = debug_cpu_ptr;
  char line[200];
  std::snprintf(line, sizeof line,
                "%llu accesses %llu digest %016llx ram %016llx scratch %016llx registers %016llx cycle %llu",
                (unsigned long long)frame, (unsigned long long)s.accesses, (unsigned long long)s.digest,
                (unsigned long long)bytes_digest(memory_get_ram_ptr(), PSX_RAM_SIZE),
                (unsigned long long)bytes_digest(memory_get_scratchpad_ptr(), PSX_SCRATCHPAD_SIZE),
                (unsigned long long)bytes_digest(reinterpret_cast<const u8 *>(cpu), PSX_CPU_SECTION_BYTES),
                (unsigned long long)psx_get_cycle_count());
  s.frames.push_back(line);
  return false;
}

fs::path s_out;
void report(std::ostream &out) {
  std::ofstream f(s_out);
  for (const std::string &l : s_seen.frames) f << l << '\n';
  out << "on_record " << g_interp_blocks_on_record << '\n' << "insns " << g_dirty_ram_insns_run << '\n';
}

std::vector<std::string> lines_of(const fs::path &p) {
  std::vector<std::string> v;
  std::ifstream in(p);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// One run in `dir` of the shell or of a disc's program, interpreted as
// `per_instruction` says.
Report run_case(const psx_test::TempDir &dir, const psx_test::DiscBuilder *disc, u64 frames, bool per_instruction) {
  RunSpec run;
  run.frame_budget = frames;
  run.args = {"--headless", "--memcard-dir", (dir / "cards").string()};
  if (disc) {
    psx_test::write_bytes(dir / "game.iso", disc->cooked());
    run.args.insert(run.args.end(), {"--disc", (dir / "game.iso").string()});
  }
  run.watch_dispatch = set_up;
  run.watch_vblank = on_frame;
  run.watch_report = report;
  s_out = dir / "frames.txt";
  EXPECT_EXIT(
      {
        g_interp_per_instruction = per_instruction;
        run_program(dir.path(), run);
      },
      testing::ExitedWithCode(0), "");
  return read_report(dir.path());
}

psx_test::DiscBuilder program_disc(const fs::path &source) {
  const psx_test::MipsProgram p = psx_test::assemble_mips(source, kEntry);
  EXPECT_EQ(p.error, "") << source;
  psx_test::DiscBuilder disc;
  disc.system_cnf("cdrom:\\GAME.EXE;1").file("GAME.EXE", ps_x_exe(p.words)).min_sectors(64);
  return disc;
}

TEST(InterpEqualityE2E, EachRunInterpretedABlockAtATimeEqualsItOneInstructionAtATime) {
  const fs::path bench_asm = psx_test::source_dir(__FILE__) / "../../../bench/asm";
  const psx_test::DiscBuilder boot_program = test_disc(), compute = program_disc(bench_asm / "compute.s"),
                              poll = program_disc(bench_asm / "poll.s");
  const struct {
    const char *name;
    const psx_test::DiscBuilder *disc;
    u64 frames; // the run's budget; a program's run ends a frame after its done mark
  } cases[] = {
      {"the shell", nullptr, 600},
      {"the boot test's program", &boot_program, 900},
      {"the compute loop", &compute, 900},
      {"the polling loop", &poll, 900},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    psx_test::TempDir blocks_dir, steps_dir;
    const Report blocks = run_case(blocks_dir, c.disc, c.frames, false),
                 steps = run_case(steps_dir, c.disc, c.frames, true);
    if (c.disc) EXPECT_EQ(blocks.result(kMark), kDone) << "the program finished";
    EXPECT_GT(blocks["on_record"], 0u) << "blocks ran on their records";
    EXPECT_EQ(steps["on_record"], 0u);
    EXPECT_EQ(blocks["insns"], steps["insns"]) << "the same instructions were interpreted";
    const std::vector<std::string> a = lines_of(blocks_dir / "frames.txt"), b = lines_of(steps_dir / "frames.txt");
    ASSERT_GE(a.size(), 2u);
    EXPECT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) ASSERT_EQ(a[i], b[i]) << "frame " << i + 1 << " first differs";
    std::printf("%s: %zu frames, %llu interpreted instructions, %llu blocks on their records\n", c.name, a.size(),
                (unsigned long long)blocks["insns"], (unsigned long long)blocks["on_record"]);
  }
}

} // namespace
