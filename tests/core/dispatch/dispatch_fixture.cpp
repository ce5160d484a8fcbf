/*
 * Puts the dispatcher into a known state around each test and runs code that is expected to end
 * the process. SetUp activates the fixture back end, empties both dispatch tables and clears the
 * global dispatch and scheduler state; tests then add their own rows, and TearDown removes them.
 * run_to_halt works apart from this: it forks, so the halt and any state it changes stay in the
 * child.
 */
#include "tests/core/dispatch/dispatch_fixture.h"

#include "core/hle/hle.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/dispatch/scheduler.h"
#include "translated/bios/bios_dispatch.h"
#include "tests/support/test_env.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace core_test {

const PsxBiosImage kFixtureImage = {0x500u, 0x4BA0u, 0x1E4D4u, 0x30000u, 0u, 0x80000u,
                                    0u,     0u,      "",       "FIXTURE", 0u};
// One kernel body, [0x540, 0x550): RAM and ROM are both clear, so it compares equal.
static const PsxBiosKernelBody s_kernel_bodies[] = {{0x548u, 0x540u, 0x550u}};
const PsxBiosBackend kFixtureBackend = {&kFixtureImage, ReduZERE_psx_dispatch, ReduZERE_psx_dispatch_call,
                                        s_kernel_bodies, 1};

// Static because registration receives a pointer to it, and zero-filled to equal cleared RAM.
static const u8 s_text_image[FIXTURE_TEXT_SIZE] = {};

void DispatchTest::SetUp() {
  BusTest::SetUp();
  psx_bios_activate(&kFixtureBackend);
  psx_kernel_bless_reset_for_boot();
  ReduZERE_dispatch_table_set(nullptr, 0);
  psx_game_dispatch_tables_set(nullptr, 0, nullptr, 0);
  dirty_ram_register_text_image(FIXTURE_TEXT_LO, s_text_image, FIXTURE_TEXT_SIZE);
  g_psx_dispatch_depth = 0;
  g_psx_call_bail = 0;
  g_psx_bail_first = g_psx_bail_resolved = g_psx_bail_flattened = 0;
  g_dispatch_static_hits = 0;
  g_sched_escape = PsxSchedEscape{0, 0, 0};
  g_sched_return_tcb = 0;
  g_sched_top_level_resume = 0;
  psx_clear_return_to_lobby();
  psx_hle_scheduler_set_default(1);
  // Register 29 is the stack pointer; this puts it 0x100 bytes below the end of the 2 MB RAM.
  cpu.gpr[29] = 0x801FFF00u;
}

void DispatchTest::TearDown() {
  EXPECT_EQ(g_psx_dispatch_depth, 0) << "every way out of the loop lowers the depth";
  g_psx_bios_hle_hook = nullptr;
  ReduZERE_dispatch_table_set(nullptr, 0);
  psx_game_dispatch_tables_set(nullptr, 0, nullptr, 0);
  psx_hle_scheduler_set_default(1);
  BusTest::TearDown();
}

void DispatchTest::set_bios_rows(const PsxBiosDispatchEntry *rows, u32 count) {
  ReduZERE_dispatch_table_set(rows, count);
}

void DispatchTest::set_game_rows(const PsxGameDispatchEntry *rows, u32 count, const PsxCodeRange *ranges,
                                 u32 range_count) {
  psx_game_dispatch_tables_set(rows, count, ranges, range_count);
}

#define FIXTURE_PROCESS_BLOCK 0x80001000u
#define FIXTURE_TCB_BASE 0x80002000u

void DispatchTest::set_up_kernel_threads(u32 slots) {
  put_word(0x108, FIXTURE_PROCESS_BLOCK);
  // The first word of the process block points at the current thread block; 0 means no thread is
  // current until a test sets one.
  put_word(FIXTURE_PROCESS_BLOCK, 0);
  put_word(0x110, FIXTURE_TCB_BASE);
  // The table size is in bytes, 192 per thread block: 3 slots give 576.
  put_word(0x114, slots * 192u);
}

u32 DispatchTest::tcb_address(u32 slot) { return FIXTURE_TCB_BASE + slot * 192u; }

Halt run_to_halt(void (*body)(CPUState *cpu), CPUState *cpu) {
  psx_test::TempDir dir;
  const std::string err_path = (dir / "stderr.txt").string();
  // Flushed before the fork, or buffered output would be inherited by the child and could be
  // written twice.
  fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.path().c_str()) != 0) _exit(98);
    int fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) _exit(98);
    dup2(fd, 2);
    body(cpu);
    // Reached only if the body returns. The parent turns 99 into -1, as it does for death by a
    // signal, so a body must not use 99 as its own exit code; 98 marks a failed child setup.
    _exit(99);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Halt h;
  h.exit_code = WIFEXITED(status) && WEXITSTATUS(status) != 99 ? WEXITSTATUS(status) : -1;
  h.err = psx_test::read_file(dir / "stderr.txt");
  h.crash_file = std::filesystem::exists(dir / "psx_crash.txt") ? psx_test::read_file(dir / "psx_crash.txt") : "";
  return h;
}

} // namespace core_test
