#include "tests/support/guest_harness.h"

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/dispatch/dispatch.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "translated/kit/xl_ops.h"
#include "translated/kit/xl_tables.h"
#include "platform/fatal_halt/fatal_halt.h"
#include "tests/support/guest_sides.h"
#include "tests/support/image_listing.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>

namespace psx_test {

// The game rows in place, so the interpreted mode can take them away and
// put them back.
static struct {
  const PsxGameDispatchEntry *rows;
  u32 count;
  const PsxCodeRange *ranges;
  u32 range_count;
} s_game;

const char *run_mode_name(RunMode mode) {
  switch (mode) {
  case RunMode::straight: return "straight";
  case RunMode::resume_everywhere: return "resume everywhere";
  case RunMode::leave_at_blocks: return "leave at blocks";
  case RunMode::interpreted: return "interpreted";
  }
  return "?";
}

// The host's debug-port capture ends the process at the BIOS's stop byte;
// under test both bytes reach only the store log (record_stores), so the
// guest loops behind them stay testable.
static const MmioDevices *s_devices_before;
static MmioDevices s_quiet_devices;
static void ignores_byte(u32) {}

// The program starts the region of code loaded at run time where the game
// text ends; so does the harness, or every transfer into the text from an
// interpreted caller would be interpreted too, past the translations and
// the stubs.
static u32 s_overlay_floor_before;

void GuestHarness::SetUp() {
  DispatchTest::SetUp();
  s_devices_before = g_mmio_devices;
  s_quiet_devices = *g_mmio_devices;
  s_quiet_devices.debug_port_write = ignores_byte;
  s_quiet_devices.debug_stop_write = ignores_byte;
  mmio_devices_install(&s_quiet_devices);
  set_bios_rows(nullptr, 0);
  u32 n, rn;
  const PsxCodeRange *ranges;
  const PsxGameDispatchEntry *rows = xl_game_rows(&n, &ranges, &rn);
  set_game_rows(rows, n, ranges, rn);
  xl_leave_at_checks_set(0);
  s_overlay_floor_before = g_overlay_region_floor;
  g_overlay_region_floor = FIXTURE_TEXT_LO + FIXTURE_TEXT_SIZE;
  install_turn_hook();
  // Every register but zero and sp starts distinct and non-zero, so one a
  // routine saves or restores with the wrong width, or reads unset, shows.
  for (int r = 1; r < 32; ++r)
    if (r != 29) cpu.gpr[r] = 0x5EED0000u | (u32)r;
}

void GuestHarness::TearDown() {
  xl_leave_at_checks_set(0);
  g_xl_spin_turns = 0;
  xl_trace_set(nullptr);
  g_interp_trace = nullptr;
  mmio_devices_install(s_devices_before);
  g_overlay_region_floor = s_overlay_floor_before;
  DispatchTest::TearDown();
}

void GuestHarness::set_game_rows(const PsxGameDispatchEntry *rows, u32 count, const PsxCodeRange *ranges,
                                 u32 range_count) {
  s_game = {rows, count, ranges, range_count};
  DispatchTest::set_game_rows(rows, count, ranges, range_count);
}

void GuestHarness::use_kernel_bodies(const PsxBiosKernelBody *rows, u32 count) {
  static PsxBiosBackend backend;
  backend = core_test::kFixtureBackend;
  backend.kernel_bodies = rows;
  backend.kernel_body_count = count;
  activate(&backend);
}

// A fatal stop inside a run (a trap the guest cannot go on from, a guard's
// bound) fails the case with its message and ends its run; the rest of the
// suite goes on. Translated code holds no host value, so the jump back out
// of it loses nothing; the dispatcher's depth and the batch's nesting go
// back to where the run started.
static std::jmp_buf *s_fatal_back;
static void on_fatal(const char *reason) {
  // Outside a run, and in a death test's child, the process stops as usual.
  if (!s_fatal_back || ::testing::internal::InDeathTestChild()) return;
  ADD_FAILURE() << "fatal stop: " << reason;
  std::longjmp(*s_fatal_back, 1);
}

void GuestHarness::run_guest(u32 address, u32 return_address) {
  running_ = true;
  std::jmp_buf back;
  std::jmp_buf *outer = s_fatal_back;
  const s32 depth = g_psx_dispatch_depth, defer = g_psx_cyc_bb_defer;
  if (setjmp(back) == 0) {
    s_fatal_back = &back;
    psx_fatal_halt_install(on_fatal);
    psx_dispatch_call(&cpu, address, return_address);
  } else {
    g_psx_dispatch_depth = depth;
    g_psx_cyc_bb_defer = defer;
    g_psx_call_bail = 0;
    spent_ = true;
  }
  s_fatal_back = outer;
  if (!outer) psx_fatal_halt_install(nullptr);
  running_ = false;
}

u32 GuestHarness::call(u32 address, std::array<u32, 4> a, std::initializer_list<u32> stack_args) {
  static const int kSaved[] = {16, 17, 18, 19, 20, 21, 22, 23, 28, 29, 30};
  turns_ = 0;
  cpu.gpr[29] -= 16 + 4 * (u32)stack_args.size();
  call_sp_ = cpu.gpr[29];
  u32 at = cpu.gpr[29] + 16;
  for (u32 v : stack_args) {
    cpu.write_word(at, v);
    at += 4;
  }
  for (int i = 0; i < 4; ++i) cpu.gpr[4 + i] = a[i];
  cpu.gpr[31] = kSentinelRa;
  stopped_at_ = 0;
  u32 before[32];
  std::memcpy(before, cpu.gpr, sizeof before);
  run_guest(address, kSentinelRa);
  for (int r : kSaved) EXPECT_EQ(cpu.gpr[r], before[r]) << "callee-saved register " << r;
  return cpu.gpr[2];
}

void GuestHarness::enter(u32 address) {
  turns_ = 0;
  stopped_at_ = 0;
  call_sp_ = cpu.gpr[29];
  cpu.gpr[31] = kSentinelRa;
  run_guest(address, kSentinelRa);
}

// ---- listings ----------------------------------------------------------------

// A program built from one tree runs the mutation check's cases on another
// (XL_MUTATION_TREE, the tree the check changed): a listing under the
// project that the tree holds is read from there.
static std::filesystem::path in_checked_tree(const std::filesystem::path &source) {
  const char *tree = std::getenv("XL_MUTATION_TREE");
  if (!tree || !*tree) return source;
  static const std::filesystem::path project = source_dir(__FILE__).parent_path().parent_path();
  const std::filesystem::path rel = source.lexically_normal().lexically_relative(project);
  if (rel.empty() || *rel.begin() == "..") return source;
  const std::filesystem::path there = std::filesystem::path(tree) / rel;
  return std::filesystem::exists(there) ? there : source;
}

std::string listing_beside(const char *file, const std::string &name) { return (source_dir(file) / name).string(); }

const std::vector<u32> &listing_words(const std::string &named, u32 address) {
  static std::map<std::pair<std::string, u32>, std::vector<u32>> s_assembled;
  const std::filesystem::path source = in_checked_tree(named);
  auto [it, fresh] = s_assembled.try_emplace({source.string(), address});
  if (fresh) {
    MipsProgram p = assemble_mips(source, address);
    if (!p.error.empty()) ADD_FAILURE() << source << ": " << p.error;
    it->second = std::move(p.words);
  }
  return it->second;
}

void expect_guest_range(u32 entry, u32 end) {
  u32 n = 0, rn = 0;
  const PsxCodeRange *ranges = nullptr;
  const PsxGameDispatchEntry *rows = xl_game_rows(&n, &ranges, &rn);
  const PsxGameDispatchEntry *top = nullptr;
  for (u32 i = 0; i < n; ++i)
    if (rows[i].address == entry && rows[i].resume_pc == 0) top = &rows[i];
  ASSERT_NE(top, nullptr) << std::hex << entry;
  ASSERT_EQ(top->range_count, 1u) << std::hex << entry;
  EXPECT_EQ(ranges[top->first_range].start, entry) << std::hex << entry;
  EXPECT_EQ(ranges[top->first_range].length, end - entry) << std::hex << entry;
  for (u32 i = 0; i < n; ++i)
    if (rows[i].fn == top->fn) { EXPECT_LT(rows[i].address - entry, end - entry) << std::hex << rows[i].address; }
}

void GuestHarness::load_listing(const std::string &source, u32 address) {
  SCOPED_TRACE(source);
  load_listing(address, listing_words(source, address));
}

void GuestHarness::load_image_listing(u32 address) {
  const MipsProgram p = image_listing(address);
  ASSERT_EQ(p.error, "") << std::hex << "the image's listing at 0x" << address;
  load_listing(address, p.words);
}

void GuestHarness::put_code(const std::string &listing, u32 at) {
  const std::vector<u32> &code = listing_words(listing, at);
  for (size_t i = 0; i < code.size(); ++i) put_word(at + 4 * (u32)i, code[i]);
  allow_ram_code(at, at + 4 * (u32)code.size());
}

void GuestHarness::load_listing(u32 address, const std::vector<u32> &words) {
  const u32 phys = address & 0x1FFFFFFFu, bytes = (u32)words.size() * 4;
  if (phys - 0x1FC00000u < PSX_BIOS_ROM_SIZE) {
    ASSERT_LE(phys - 0x1FC00000u + bytes, PSX_BIOS_ROM_SIZE);
    std::memcpy(memory_get_bios_rom_ptr() + (phys - 0x1FC00000u), words.data(), bytes);
  } else {
    ASSERT_LE(phys + bytes, PSX_RAM_SIZE);
    std::memcpy(memory_get_ram_ptr() + phys, words.data(), bytes);
    dirty_ram_note_host_write(phys, bytes);
    // The registered game text holds the listing too, so the translations
    // of its functions stay in force.
    if (phys - FIXTURE_TEXT_LO < FIXTURE_TEXT_SIZE) {
      text_image_.resize(FIXTURE_TEXT_SIZE);
      ASSERT_LE(phys - FIXTURE_TEXT_LO + bytes, FIXTURE_TEXT_SIZE);
      std::memcpy(text_image_.data() + (phys - FIXTURE_TEXT_LO), words.data(), bytes);
      dirty_ram_register_text_image(FIXTURE_TEXT_LO, text_image_.data(), FIXTURE_TEXT_SIZE);
    }
  }
  listings_.push_back({address, words});
}

// ---- the run modes -------------------------------------------------------------

struct GuestHarness::Outcome {
  RunMode mode;
  CPUState cpu;
  std::vector<u8> ram, scratch;
  std::vector<Access> stores, loads;
  std::vector<u32> gte;
  std::vector<StubArgs> stubs;
  std::vector<LogEntry> log;
  bool log_full; // loads and GTE commands included
  u64 cycles;
  bool spun;
  bool by_steps;
};

static std::vector<u8> bytes_of(const u8 *p, u32 n) { return std::vector<u8>(p, p + n); }

GuestHarness::Outcome GuestHarness::run_mode(RunMode mode, const std::function<void(RunMode)> &body, bool by_steps) {
  SCOPED_TRACE(std::string("run mode: ") + run_mode_name(mode) + (by_steps ? ", one instruction at a time" : ""));
  for (auto &s : stubs_) s.second.calls.clear();
  for (auto &k : kernel_) k.second.calls.clear();
  stores_.clear();
  g_debug_last_store_pc = 0; // host stores before the run (stacked arguments) carry no stale pc
  loads_.clear();
  gte_.clear();
  stub_log_.clear();
  log_.clear();
  install_store_hooks();
  trace_for(mode);
  logging_ = true;
  spun_ = false;
  g_xl_spin_turns = spin_turns_;
  xl_leave_at_checks_set(mode == RunMode::resume_everywhere ? 1 : mode == RunMode::leave_at_blocks ? 2 : 0);
  const PsxBiosBackend *backend = psx_bios_active;
  static PsxBiosBackend s_oracle;
  if (mode == RunMode::interpreted) {
    s_oracle = *backend;
    s_oracle.dispatch = oracle_dispatch;
    s_oracle.call = oracle_call;
    activate(&s_oracle);
    static const PsxGameDispatchEntry s_none[1] = {};
    psx_game_dispatch_tables_set(s_none, 0, nullptr, 0);
    interpreting_ = true;
  }
  const u64 start = psx_get_cycle_count();
  log_start_ = start;
  g_interp_per_instruction = by_steps;
  sides_blocks(mode == RunMode::leave_at_blocks);
  body(mode);
  sides_blocks(false);
  g_interp_per_instruction = 0;
  Outcome out{mode, cpu, bytes_of(memory_get_ram_ptr(), PSX_RAM_SIZE),
              bytes_of(memory_get_scratchpad_ptr(), PSX_SCRATCHPAD_SIZE), stores_, loads_, gte_, stub_log_, log_,
              log_full_, psx_get_cycle_count() - start, spun_, by_steps};
  logging_ = false;
  trace_for(RunMode::straight);
  xl_leave_at_checks_set(0);
  if (mode == RunMode::interpreted) {
    interpreting_ = false;
    activate(backend);
    DispatchTest::set_game_rows(s_game.rows, s_game.count, s_game.ranges, s_game.range_count);
  }
  return out;
}

template <class T> static int first_difference(const T *a, const T *b, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return (int)i;
  return -1;
}

static std::string describe(const LogEntry *e);
static bool same_entry(const LogEntry &a, const LogEntry &b);
// `ref` and `here` name the two runs in the message.
static std::string first_stub_difference(const std::vector<StubArgs> &s, const std::vector<StubArgs> &o,
                                        const char *ref = "straight", const char *here = "here");

// Where two runs of the same accesses first part in time: the first access
// made at another cycle, or nothing when the logs differ before or none does.
static std::string first_off_time(const std::vector<LogEntry> &r, RunMode r_mode, const std::vector<LogEntry> &o);

void GuestHarness::compare(const Outcome &s, const Outcome &o, const Outcome &traced) {
  SCOPED_TRACE(std::string("run mode: ") + run_mode_name(o.mode) + " against straight");
  const struct {
    const char *what;
    const u32 *a, *b;
    size_t n;
  } words[] = {{"general register", s.cpu.gpr, o.cpu.gpr, 32},   {"HI", &s.cpu.hi, &o.cpu.hi, 1},
               {"LO", &s.cpu.lo, &o.cpu.lo, 1},                   {"COP0 register", s.cpu.cop0, o.cpu.cop0, 32},
               {"GTE data register", s.cpu.gte_data, o.cpu.gte_data, 32},
               {"GTE control register", s.cpu.gte_ctrl, o.cpu.gte_ctrl, 32}};
  for (const auto &w : words) {
    const int i = first_difference(w.a, w.b, w.n);
    EXPECT_EQ(i, -1) << w.what << " " << i << ": straight 0x" << std::hex << w.a[i < 0 ? 0 : i] << ", here 0x"
                     << w.b[i < 0 ? 0 : i];
  }
  const int r = first_difference(s.ram.data(), o.ram.data(), s.ram.size());
  EXPECT_EQ(r, -1) << "RAM differs first at 0x" << std::hex << r;
  const int sp = first_difference(s.scratch.data(), o.scratch.data(), s.scratch.size());
  EXPECT_EQ(sp, -1) << "the scratchpad differs first at 0x" << std::hex << sp;
  EXPECT_TRUE(s.stores == o.stores) << "the stores differ";
  if (s.stubs != o.stubs) ADD_FAILURE() << first_stub_difference(s.stubs, o.stubs);
  // Interpreted loads carry their pcs: the access log compares them.
  if (o.mode != RunMode::interpreted) {
    EXPECT_TRUE(s.loads == o.loads) << "the loads differ";
    EXPECT_TRUE(s.gte == o.gte) << "the GTE commands differ";
  }
  if (!s.spun && !o.spun) {
    EXPECT_EQ(s.cycles, o.cycles) << "the cycles differ" << first_off_time(traced.log, traced.mode, o.log);
  }
}

static std::string stub_name(const StubArgs &c) {
  std::ostringstream o;
  o << std::hex;
  if (c.kernel)
    o << "the kernel call 0x" << c.address << ":0x" << c.fn;
  else
    o << "the stub at 0x" << std::setw(8) << std::setfill('0') << c.address;
  o << " (return address 0x" << c.ra << ")";
  return o.str();
}

// The first call the two runs made differently: another callee or return
// address, another argument, or a call one run made and the other did not.
static std::string first_stub_difference(const std::vector<StubArgs> &s, const std::vector<StubArgs> &o,
                                        const char *ref, const char *here) {
  std::ostringstream m;
  const size_t n = std::min(s.size(), o.size());
  for (size_t i = 0; i < n; ++i) {
    const StubArgs &a = s[i], &b = o[i];
    if (a == b) continue;
    m << "the stub calls differ first at call " << i << ": ";
    if (a.address != b.address || a.fn != b.fn || a.kernel != b.kernel || a.ra != b.ra) {
      m << ref << " " << stub_name(a) << ", " << here << " " << stub_name(b);
      return m.str();
    }
    m << stub_name(a) << std::hex;
    for (int r = 0; r < 4; ++r)
      if (a.a[r] != b.a[r]) {
        m << " got a" << r << " = 0x" << a.a[r] << " " << ref << ", 0x" << b.a[r] << " " << here;
        return m.str();
      }
    for (size_t w = 0; w < a.stack.size(); ++w)
      if (a.stack[w] != b.stack[w]) {
        m << " got the stack word at sp + " << std::dec << 16 + 4 * w << std::hex << " = 0x" << a.stack[w]
          << " " << ref << ", 0x" << b.stack[w] << " " << here;
        return m.str();
      }
  }
  m << "the stub calls differ: " << s.size() << " " << ref << ", " << o.size() << " " << here;
  if (n < s.size()) m << ", the first missing " << stub_name(s[n]);
  if (n < o.size()) m << ", the first extra " << stub_name(o[n]);
  return m.str();
}

static std::string describe(const LogEntry *e) {
  if (!e) return "nothing";
  std::ostringstream o;
  const Access &a = e->access;
  o << std::hex;
  if (e->kind == LogEntry::gte)
    o << "GTE command 0x" << a.value;
  else
    o << (e->kind == LogEntry::load ? "load" : "store") << " of " << std::dec << a.width << std::hex << " at 0x"
      << a.address << " = 0x" << a.value;
  return o.str();
}

// Translated loads and commands carry no pc: any pc matches theirs.
static bool same_entry(const LogEntry &a, const LogEntry &b) {
  const Access &x = a.access, &y = b.access;
  return a.kind == b.kind && x.width == y.width && x.address == y.address && x.value == y.value &&
         (x.pc == y.pc || (a.kind != LogEntry::store && (x.pc == 0 || y.pc == 0)));
}

static std::string first_off_time(const std::vector<LogEntry> &r, RunMode r_mode, const std::vector<LogEntry> &o) {
  const size_t n = std::min(r.size(), o.size());
  for (size_t i = 0; i < n; ++i) {
    const LogEntry &a = r[i], &b = o[i];
    if (!same_entry(a, b)) return "";
    if (a.cycle == b.cycle) continue;
    std::ostringstream m;
    m << ", first at entry " << i << " (pc 0x" << std::hex << (b.access.pc ? b.access.pc : a.access.pc)
      << "), " << describe(&b) << ": cycle " << std::dec << b.cycle << " here, " << a.cycle << " in "
      << run_mode_name(r_mode);
    return m.str();
  }
  return "";
}

void GuestHarness::compare_logs(const Outcome &r, const Outcome &o) {
  const size_t n = std::max(r.log.size(), o.log.size());
  for (size_t i = 0; i < n; ++i) {
    const LogEntry *a = i < r.log.size() ? &r.log[i] : nullptr, *b = i < o.log.size() ? &o.log[i] : nullptr;
    if (a && b && same_entry(*a, *b)) continue;
    const u32 pc = b && b->access.pc ? b->access.pc : a ? a->access.pc : 0;
    ADD_FAILURE() << "run mode: " << run_mode_name(o.mode) << ": the accesses differ first at entry " << i
                  << " (pc 0x" << std::hex << pc << "): " << run_mode_name(r.mode) << " " << describe(a)
                  << ", here " << describe(b);
    return;
  }
}

// Both runs are the interpreter's, through the same checks at the same
// transfers: nothing may differ, not even after an endless loop.
void GuestHarness::compare_steps(const Outcome &b, const Outcome &s) {
  SCOPED_TRACE("run mode: interpreted a block at a time against one instruction at a time");
  const struct {
    const char *what;
    const u32 *a, *b;
    size_t n;
  } words[] = {{"general register", s.cpu.gpr, b.cpu.gpr, 32},   {"HI", &s.cpu.hi, &b.cpu.hi, 1},
               {"LO", &s.cpu.lo, &b.cpu.lo, 1},                   {"COP0 register", s.cpu.cop0, b.cpu.cop0, 32},
               {"GTE data register", s.cpu.gte_data, b.cpu.gte_data, 32},
               {"GTE control register", s.cpu.gte_ctrl, b.cpu.gte_ctrl, 32}};
  for (const auto &w : words) {
    const int i = first_difference(w.a, w.b, w.n);
    EXPECT_EQ(i, -1) << w.what << " " << i << ": by steps 0x" << std::hex << w.a[i < 0 ? 0 : i] << ", by blocks 0x"
                     << w.b[i < 0 ? 0 : i];
  }
  EXPECT_EQ(first_difference(s.cpu.load_stall, b.cpu.load_stall, sizeof s.cpu.load_stall), -1) << "the load counts";
  EXPECT_EQ(s.cpu.load_sink, b.cpu.load_sink);
  EXPECT_EQ(s.cpu.last_load_reg, b.cpu.last_load_reg);
  EXPECT_EQ(s.cpu.pending_load_reg, b.cpu.pending_load_reg);
  EXPECT_EQ(s.cpu.pending_latency, b.cpu.pending_latency);
  const int r = first_difference(s.ram.data(), b.ram.data(), s.ram.size());
  EXPECT_EQ(r, -1) << "RAM differs first at 0x" << std::hex << r;
  const int sp = first_difference(s.scratch.data(), b.scratch.data(), s.scratch.size());
  EXPECT_EQ(sp, -1) << "the scratchpad differs first at 0x" << std::hex << sp;
  EXPECT_TRUE(s.stores == b.stores) << "the stores differ";
  EXPECT_TRUE(s.loads == b.loads) << "the loads differ";
  EXPECT_TRUE(s.gte == b.gte) << "the GTE commands differ";
  if (s.stubs != b.stubs) ADD_FAILURE() << first_stub_difference(s.stubs, b.stubs, "by steps", "by blocks");
  EXPECT_EQ(s.spun, b.spun);
  EXPECT_EQ(s.cycles, b.cycles) << "the cycles differ";
  const size_t n = std::max(s.log.size(), b.log.size());
  for (size_t i = 0; i < n; ++i) {
    const LogEntry *x = i < s.log.size() ? &s.log[i] : nullptr, *y = i < b.log.size() ? &b.log[i] : nullptr;
    if (x && y && x->kind == y->kind && x->access == y->access && x->cycle == y->cycle) continue;
    const u32 pc = y ? y->access.pc : x->access.pc;
    ADD_FAILURE() << "the accesses differ first at entry " << i << " (pc 0x" << std::hex << pc << "): by steps "
                  << describe(x) << std::dec << (x ? " at cycle " + std::to_string(x->cycle) : "")
                  << ", by blocks " << describe(y) << (y ? " at cycle " + std::to_string(y->cycle) : "");
    return;
  }
}

void GuestHarness::in_all_modes(const std::function<void(RunMode)> &body) {
  const CPUState start = cpu;
  const std::vector<u8> ram = bytes_of(memory_get_ram_ptr(), PSX_RAM_SIZE);
  const std::vector<u8> scratch = bytes_of(memory_get_scratchpad_ptr(), PSX_SCRATCHPAD_SIZE);
  std::vector<u32> tags(g_psx_icache_tv, g_psx_icache_tv + PSX_ICACHE_WORDS);
  const u64 cycles = psx_get_cycle_count();
  const bool stores_on = stores_on_;
  // Warm: everything as at the start but the instruction cache, which keeps
  // the lines the cold run fetched.
  auto restore = [&](bool warm) {
    cpu = start;
    psx_cpu_store_accessors_changed(&cpu);
    psx_store_gate_sr();
    stores_on_ = stores_on; // a body that records its stores starts each run anew
    // Ready cycles ahead of the start stay as far ahead of the clock now.
    const u64 now = psx_get_cycle_count();
    cpu.muldiv_ready_cycle = now + (start.muldiv_ready_cycle > cycles ? start.muldiv_ready_cycle - cycles : 0);
    cpu.gte_ready_cycle = now + (start.gte_ready_cycle > cycles ? start.gte_ready_cycle - cycles : 0);
    std::memcpy(memory_get_ram_ptr(), ram.data(), ram.size());
    dirty_ram_note_host_write(0, PSX_RAM_SIZE);
    std::memcpy(memory_get_scratchpad_ptr(), scratch.data(), scratch.size());
    if (!warm) std::memcpy(g_psx_icache_tv, tags.data(), tags.size() * sizeof(u32));
    psx_kernel_bless_note_range(0, PSX_RAM_SIZE);
    dirty_ram_ld_delay_discard();
  };
  std::vector<RunMode> modes = {RunMode::resume_everywhere, RunMode::leave_at_blocks, RunMode::straight};
  if (!listings_.empty()) modes.push_back(RunMode::interpreted);
  // Each mode runs cold, then warm from its own first run, so a stall the
  // cold line fills would hide shows in the warm cycles.
  std::vector<Outcome> cold, warm;
  // The re-entering modes first: there every guest loop passes the step budget.
  for (RunMode mode : modes) {
    restore(false);
    cold.push_back(run_mode(mode, body));
    if (spent_) return;
    restore(true);
    warm.push_back(run_mode(mode, body));
    if (spent_) return;
  }
  // The interpreter one instruction at a time, cold and warm as its run of
  // blocks.
  std::vector<Outcome> steps;
  if (!listings_.empty()) {
    restore(false);
    steps.push_back(run_mode(RunMode::interpreted, body, true));
    if (spent_) return;
    restore(true);
    steps.push_back(run_mode(RunMode::interpreted, body, true));
    if (spent_) return;
    compare_steps(cold[3], steps[0]);
    SCOPED_TRACE("the instruction cache warm");
    compare_steps(warm[3], steps[1]);
  }
  // The interpreted run against a translated one that logged every access.
  const auto traced = [](const std::vector<Outcome> &runs, const Outcome &o) -> const Outcome & {
    return o.mode != RunMode::interpreted || runs[2].log_full ? runs[2] : runs[1];
  };
  for (const Outcome &o : cold)
    if (o.mode != RunMode::straight) compare(cold[2], o, traced(cold, o));
  if (cold.size() > 3) compare_logs(traced(cold, cold[3]), cold[3]);
  // Warm, only the cycles can tell more, where the cold ones agreed.
  for (size_t i = 0; i < warm.size(); ++i) {
    const Outcome &s = warm[2], &o = warm[i];
    if (o.mode == RunMode::straight || s.spun || o.spun || cold[i].spun || cold[2].spun || cold[i].cycles != cold[2].cycles)
      continue;
    EXPECT_EQ(s.cycles, o.cycles) << "the cycles differ with the instruction cache warm, run mode: "
                                  << run_mode_name(o.mode)
                                  << first_off_time(traced(warm, o).log, traced(warm, o).mode, o.log);
  }
}

} // namespace psx_test
