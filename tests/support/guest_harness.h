// A guest machine for translated-code tests: RAM, ROM and the dispatcher with
// the collected tables, calls of guest routines until they return to a
// sentinel, and the run modes every case goes through.
#pragma once

#include "tests/core/dispatch/dispatch_fixture.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace psx_test {

// The return address no routine owns: a call is over when pc reaches it.
constexpr u32 kSentinelRa = 0x80F0F000u;

// straight: the translations as the program runs them; resume_everywhere:
// every interrupt check leaves the function and the dispatcher re-enters it;
// leave_at_blocks: every block start leaves too, fall-through edges
// included; interpreted: the guest instructions of the loaded listings run
// by the interpreter instead of the translations (a block at a time, and
// again one instruction at a time, which must agree in everything).
enum class RunMode { straight, resume_everywhere, leave_at_blocks, interpreted };
const char *run_mode_name(RunMode mode);

// The caller-saved registers: at, v1, a0-a3, t0-t9. A stub overwrites
// those of them its callee's description says it changes to values it
// leaves open, so a value wrongly kept in one across the call shows.
constexpr u32 kCallerSaved = 0x0300FFFAu;
// The value a clobbered register gets: its number in the low byte.
constexpr u32 kClobberBase = 0xC10B0000u;

// The registers a stub found at its call, and the stack words its callee
// takes from sp + 16.
struct StubCall {
  std::array<u32, 32> gpr;
  std::vector<u32> stack;
};
// Runs after the clobber and v0; may set further results.
using StubEffect = std::function<void(CPUState &, const StubCall &)>;

// A host routine standing at a guest address, and the calls it saw.
struct Stub {
  u32 v0, clobber;
  StubEffect effect;
  u32 stack_words = 0;
  std::vector<StubCall> calls;
};

// One call a stub or the fake kernel answered, as the run modes compare
// them: where, from which return address, with which arguments.
struct StubArgs {
  u32 address, fn; // the stub's address, or the kernel vector and its function number
  bool kernel;
  u32 ra;
  std::array<u32, 4> a;
  std::vector<u32> stack;
  bool operator==(const StubArgs &) const = default;
};

// One guest store as the CPUState write accessors saw it, with the guest pc
// the code recorded for it.
struct Access {
  u32 width; // 1, 2 or 4 bytes
  u32 address, value, pc;
  bool operator==(const Access &) const = default;
};
// One entry of a run's access log, in the order the guest made them: a load
// (width 1, 2 or 4; LWL and LWR not), a store or a GTE command (width 0, the
// command field as value), with the clock then, counted from the run's
// start. Translated code gives its loads and commands no pc.
struct LogEntry {
  enum Kind : u8 { load, store, gte } kind;
  Access access;
  u64 cycle;
};
// Device registers: the I/O page and the expansion-2 area behind it.
inline bool is_mmio(u32 address) { return (address & 0x1FFFFFFFu) - 0x1F801000u < 0x2000u; }

// The words of a listing beside a test, assembled at `address` (cached per
// process); the test fails when the tools refuse it. Listings go by their
// path as a string, which keeps <filesystem> out of the routine tests.
const std::vector<u32> &listing_words(const std::string &source, u32 address);
// The path of `name` in the folder of the source file `file` (__FILE__),
// kept as written (a "../" in it stays).
std::string listing_beside(const char *file, const std::string &name);
// A listing beside the test file that calls it.
#define PSX_LISTING(name) (psx_test::listing_beside(__FILE__, (name)))

// The translation of the routine at `entry` was compiled from exactly
// [entry, end) and all its rows lie inside it.
void expect_guest_range(u32 entry, u32 end);

class GuestHarness : public core_test::DispatchTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Calls the routine at `address` with a0-a3 (further arguments from
  // sp + 16 of a frame the harness reserves) until it returns to the
  // sentinel; returns v0. Fails the test when a callee-saved register
  // (s0-s7, fp, gp, sp) differs afterwards. The reserved frame stays (sp
  // ends 16 + 4 per stack argument lower), so a test can read what the
  // routine left there; a test making many calls puts sp back itself.
  u32 call(u32 address, std::array<u32, 4> a = {}, std::initializer_list<u32> stack_args = {});

  // Runs from `address` (a routine that need not return, with no check of
  // saved registers) until a stop_at address, the sentinel or the budget.
  void enter(u32 address);
  // Dispatching `address` ends the running call or enter() there, without
  // a failure; the registers at that moment are kept.
  void stop_at(u32 address) { stops_.push_back(address & 0x1FFFFFFFu); }
  // The masked address a run stopped at (0 when none) and the registers then.
  u32 stopped_at() const { return stopped_at_; }
  const StubCall &stop_regs() const { return stop_regs_; }

  // Runs `body` twice per mode, cold and then warm (the instruction cache as
  // its first run left it), from the same registers and memory, and fails
  // when a mode leaves other registers, coprocessor state, memory, access
  // logs, stub calls (callee, return address, a0-a3, stack words) or cycles
  // than the straight run of the same cache state (cycles are not compared
  // after an endless loop). Interpreted when a listing is loaded: its loads,
  // stores and GTE commands must then come in the order of a translated
  // run's, entry by entry; and the interpreter's runs of blocks must match
  // its runs of one instruction at a time in everything, the clock at every
  // access included.
  void in_all_modes(const std::function<void(RunMode)> &body);

  // Loads the guest instructions of a listing (the routine as the guest
  // holds it) at `address`, in RAM or in the ROM; the translations then
  // stay in force for the translated modes and give way to the interpreter
  // in the interpreted one.
  void load_listing(const std::string &source, u32 address);
  // The same for guest words at hand.
  void load_listing(u32 address, const std::vector<u32> &words);
  // The image's own code that runs from `address`, from the listing in its
  // sources (tools/bios_image/source/), as the cross assembler makes of it.
  void load_image_listing(u32 address);

  // Guest code in [lo, hi) that the test put in memory on purpose and the
  // interpreter runs (code loaded at run time): dispatching into it is no
  // failure.
  void allow_ram_code(u32 lo, u32 hi) { ram_code_.push_back({lo & 0x1FFFFFFFu, hi & 0x1FFFFFFFu}); }
  // A listing's words stored in RAM at `at`, as code the guest loaded at run
  // time (a handler the kernel patched in), allowed as above.
  void put_code(const std::string &listing, u32 at);

  // Activates a back end with the fixture image and these kernel bodies
  // (static storage), so kernel keys pass the blessing against the ROM.
  static void use_kernel_bodies(const PsxBiosKernelBody *rows, u32 count);
  // Activates a back end (static storage) and keeps the harness's turn hook,
  // which activation switches off with the high-level tiers.
  static void activate(const PsxBiosBackend *backend);
  // Game rows as DispatchTest sets them, remembered for the interpreted mode.
  static void set_game_rows(const PsxGameDispatchEntry *rows, u32 count, const PsxCodeRange *ranges,
                            u32 range_count);

  // A host routine at a guest address: records the call (with the stack
  // words of a callee the harness knows to take some), overwrites the
  // `clobber` registers, those the callee changes to values its description
  // leaves open (none by default: the rest keep what the caller left there),
  // sets v0, runs `effect` and returns to ra. Every mode must pass each stub
  // the same a0-a3 and stack words.
  void stub(u32 address, u32 v0, u32 clobber = 0, StubEffect effect = {});
  // The callee at `address` takes `words` arguments on the stack from
  // sp + 16: its stub records them.
  void stub_stack_words(u32 address, u32 words);
  const std::vector<StubCall> &stub_calls(u32 address);
  // Lets the routine at `address` run again (a fixture's stub of it lifted).
  void unstub(u32 address);
  // A fake kernel: a call of function `fn` (in t1) through the 0xA0, 0xB0
  // or 0xC0 vector answers like a stub, without the kernel's tables.
  void kernel_call(u32 vector, u32 fn, u32 v0, u32 clobber = 0, StubEffect effect = {});
  const std::vector<StubCall> &kernel_calls(u32 vector, u32 fn);

  // Every store from here on, in order (in_all_modes clears it per mode).
  void record_stores();
  const std::vector<Access> &stores() const { return stores_; }
  std::vector<Access> mmio_stores() const;
  // Every load and GTE command field from here on, in order; translated
  // loads carry pc 0, interpreted ones their own.
  void record_loads_and_gte();
  const std::vector<Access> &loads() const { return loads_; }
  const std::vector<u32> &gte_commands() const { return gte_; }

  // Dispatcher turns one call() may take before the test fails as stuck in
  // a guest loop. The re-entering modes make every branch a turn, and
  // in_all_modes runs them first.
  void set_step_budget(u64 turns) { budget_ = turns; }
  // A loop on its own block runs on natively, as in the game, instead of
  // coming back through the dispatcher every two turns.
  void let_loops_spin() { spin_turns_ = 0; }
  bool budget_spent() const { return spent_; }

  void put_half(u32 addr, u16 v) { cpu.write_half(addr, v); }
  u32 half(u32 addr) { return cpu.read_half(addr) & 0xFFFFu; }

 private:
  struct Listing {
    u32 address;
    std::vector<u32> words;
  };
  struct Outcome;

  void install_turn_hook();
  static int on_turn(CPUState *cpu, u32 address);
  int turn(u32 address);
  // Whether the dispatcher would run `address` as translated code (or a
  // stub, a stop or a fake kernel call answers it).
  bool served(u32 address);
  void run_guest(u32 address, u32 return_address);
  // by_steps: the interpreted mode one instruction at a time.
  Outcome run_mode(RunMode mode, const std::function<void(RunMode)> &body, bool by_steps = false);
  // `traced`: the translated run whose access log times the other's.
  void compare(const Outcome &straight, const Outcome &other, const Outcome &traced);
  // The interpreted run of blocks against the one of single instructions.
  void compare_steps(const Outcome &blocks, const Outcome &steps);

  // The interpreted mode's back end: every address reached runs through the
  // interpreter, with the harness's stubs, stops and budget.
  static void oracle_dispatch(CPUState *cpu, u32 address);
  static void oracle_call(CPUState *cpu, u32 address, u32 return_address);
  void oracle_run(u32 address, u32 return_address);

  bool stop_here(u32 address);
  void unwind();
  // Records the call, then answers it as the stub says.
  void answer_stub(Stub &s, u32 address, u32 fn, bool kernel);
  static void rec_word(u32 a, u32 v);
  static void rec_half(u32 a, u32 v);
  static void rec_byte(u32 a, u32 v);
  void record(u32 width, u32 a, u32 v);
  void install_store_hooks();
  // The load and GTE traces of the run about to start: on in every mode but
  // a straight run the test did not ask to trace, which keeps its blocks on
  // their records.
  void trace_for(RunMode mode);
  void log_access(u32 kind, u32 a, u32 v, u32 pc);
  static void on_trace(u32 kind, u32 a, u32 v);
  static void on_interp_trace(u32 kind, u32 a, u32 v, u32 pc);
  void compare_logs(const Outcome &reference, const Outcome &other);

  static GuestHarness *active_; // the test running: the hooks' way back to it
  std::map<u32, Stub> stubs_;
  std::map<u64, Stub> kernel_;
  std::vector<u32> stops_;
  std::vector<Listing> listings_;
  std::vector<u8> text_image_;
  u32 stopped_at_ = 0;
  StubCall stop_regs_{};
  std::vector<Access> stores_, loads_;
  std::vector<u32> gte_;
  std::vector<StubArgs> stub_log_; // the run's, in order
  std::vector<LogEntry> log_; // the run's, while logging_
  bool stores_on_ = false, loads_on_ = false, logging_ = false, log_full_ = false;
  u64 log_start_ = 0;
  PsxWriteFn bus_write_[3] = {};
  u64 budget_ = 1000000, turns_ = 0;
  u32 spin_turns_ = 2;
  bool spent_ = false, spun_ = false, running_ = false, interpreting_ = false;
  std::vector<std::pair<u32, u32>> ram_code_;
  u32 call_sp_ = 0;
};

} // namespace psx_test
