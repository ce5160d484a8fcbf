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
#include <cstring>
#include <string>
#include <vector>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/interp/interp.h"
#include "translated/bios/bios_dispatch.h"
#include "translated/kit/xl_tables.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/frontend/boot_e2e/run_record.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

namespace {

using namespace boot_e2e;

constexpr u32 kKernelKey = 0x500u, kKernelSpan = 0x46A0u;
// The word the image fills kernel code it does not carry with.
constexpr u32 kNoCode = 0x02EB400Du;

std::vector<PsxBiosDispatchEntry> s_rows;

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
  u32 n = 0;
  const PsxBiosDispatchEntry *rows = xl_bios_rows(&n);
  for (u32 i = 0; i < n; ++i)
    if (rows[i].key - kKernelKey >= kKernelSpan || !carried_in_ram(rows[i].key)) s_rows.push_back(rows[i]);
  ASSERT_LT(s_rows.size(), n) << "some kernel code runs interpreted";
  ReduZERE_dispatch_table_set(s_rows.data(), (u32)s_rows.size());
}

bool on_frame(uint64_t frame) {
  if (frame == 1) interpret_kernel_code();
  return false;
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
  run.watch_vblank = on_frame;
  run_record::Options record;
  record.dir = dir.path();
  record.loads = true;
  run_record::wrap(run, record);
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
    if (c.disc) {
      EXPECT_EQ(blocks.result(kMark), kDone) << "the program finished";
    }
    EXPECT_GT(blocks["on_record"], 0u) << "blocks ran on their records";
    EXPECT_EQ(steps["on_record"], 0u);
    EXPECT_EQ(blocks["insns"], steps["insns"]) << "the same instructions were interpreted";
    const std::vector<std::string> a = run_record::lines(blocks_dir.path()), b = run_record::lines(steps_dir.path());
    ASSERT_GE(a.size(), 2u);
    EXPECT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) ASSERT_EQ(a[i], b[i]) << "frame " << i + 1 << " first differs";
    std::printf("%s: %zu frames, %llu interpreted instructions, %llu blocks on their records\n", c.name, a.size(),
                (unsigned long long)blocks["insns"], (unsigned long long)blocks["on_record"]);
  }
}

} // namespace
