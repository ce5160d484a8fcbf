// The harness's view of every dispatcher turn: stub routines at guest
// addresses, the fake kernel, stop addresses, the step budget and the
// store recorder.
#include "core/interp/wait_skip/wait_skip.h"
#include "tests/support/guest_harness.h"
#include "tests/support/guest_sides.h"

#include "core/dispatch/dispatch.h"
#include "core/hle/hle.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/diag/diag.h"
#include "translated/bios/bios_dispatch.h"
#include "translated/kit/xl_ops.h"
#include "core/bus/cpu_record.h"

#include <gtest/gtest.h>

#include <iomanip>

namespace psx_test {

GuestHarness *GuestHarness::active_ = nullptr;

static u32 key_of(u32 address) { return address & 0x1FFFFFFFu; }
static u64 kernel_key(u32 vector, u32 fn) { return (u64)key_of(vector) << 32 | fn; }

// The callees that take arguments on the stack from sp + 16 (or read
// words of their caller's frame there), and how many words: a stub of one
// records them.
static const struct {
  u32 address, words;
} kStackArguments[] = {
    {0x80031DC8u, 4}, // the shell's colour blend: the second colour and the weight
    {0x800E425Cu, 1}, // player effect: the right volume
    {0x800E4478u, 1}, // player voice start: the right volume
    {0x800ED62Cu, 2}, // reaction: the push vector's address, the variant flag
    {0x800F6278u, 1}, // stage sound: the right volume
    {0x800F6A18u, 1}, // slot placement: the fifth argument
    {0x800F9D70u, 1}, // screen sequence sprite from entry 22: the depth word
    {0x800F9DACu, 1}, // the same from entry 0: the depth word
    {0x80101D3Cu, 3}, // sound start: fine pitch, left and right volume
    {0x80102084u, 1}, // release: the note
    {0x801021DCu, 4}, // sound start on a voice: note, fine pitch, left and right volume
    {0x8010259Cu, 1}, // sound stop: the bend
    {0x8010458Cu, 1}, // pitch bend: the bend
    {0x8010A13Cu, 1}, // stream parameters: the second callback
    {0x8010ACE4u, 2}, // one stream transfer: the fifth and sixth arguments
    {0x8010BE88u, 4}, // three normals lit and cued: the cue, the three result addresses
    {0x8010BEF0u, 3}, // three normals lit: the three result addresses
    {0x8010CBACu, 3}, // subdivision's flat triangle entry: the words past a3
    {0x8010CD1Cu, 5}, // triangle transform: the result addresses
    {0x8010CDACu, 6}, // flat textured, gouraud and gouraud textured entries: the same
    {0x8010CF5Cu, 5},
    {0x8010D0ECu, 8},
    {0x8010D2CCu, 4}, // flat quad: colour word address, primitive, entry, work area
    {0x8010D46Cu, 7}, // quad transform: the result addresses
    {0x8010D51Cu, 8}, // flat textured quad: texture words 0-3, colour, primitive, entry, work area
    {0x8010D71Cu, 7}, // gouraud quad: colour words 0-3, primitive, entry, work area
    {0x8010D8FCu, 11}, // gouraud textured quad: texture and colour words, primitive, entry, work area
    {0x8011528Cu, 1}, // inline triangles, flat, gouraud, flat and gouraud textured: one word
    {0x8011537Cu, 1},
    {0x8011546Cu, 1},
    {0x80115574u, 1},
    {0x8011567Cu, 1}, // inline quads, the same four kinds: one word
    {0x80115768u, 1},
    {0x80115854u, 1},
    {0x80115958u, 1},
    {0x80115A5Cu, 2}, // indexed triangles, the four kinds: two words
    {0x80115B68u, 2},
    {0x80115C74u, 2},
    {0x80115D98u, 2},
    {0x80115EBCu, 2}, // indexed quads, the four kinds: two words
    {0x80115FE8u, 2},
    {0x80116114u, 2},
    {0x80116258u, 2},
    {0x8011A14Cu, 11}, // subdivision GTE helpers: screen words, colours, OTZ, flag word
    {0x8011A45Cu, 11},
    {0x8011AC3Cu, 4}, // transform only: two screen words, IR0, the flag word
    {0x8011B9ACu, 11},
    {0x8012143Cu, 1}, // default drawing environment: the height
    {0x801214F0u, 1}, // default display environment: the height
    {0x801231FCu, 1}, // draw-mode primitive: the texture window's address
};

void GuestHarness::stub(u32 address, u32 v0, u32 clobber, StubEffect effect) {
  u32 words = 0;
  for (const auto &a : kStackArguments)
    if (key_of(a.address) == key_of(address)) words = a.words;
  stubs_[key_of(address)] = Stub{v0, clobber, std::move(effect), words, {}};
}

void GuestHarness::stub_stack_words(u32 address, u32 words) { stubs_.at(key_of(address)).stack_words = words; }

void GuestHarness::unstub(u32 address) { stubs_.erase(key_of(address)); }

void GuestHarness::kernel_call(u32 vector, u32 fn, u32 v0, u32 clobber, StubEffect effect) {
  kernel_[kernel_key(vector, fn)] = Stub{v0, clobber, std::move(effect), 0, {}};
}

const std::vector<StubCall> &GuestHarness::kernel_calls(u32 vector, u32 fn) {
  return kernel_.at(kernel_key(vector, fn)).calls;
}

void GuestHarness::install_turn_hook() {
  active_ = this;
  g_psx_bios_hle_hook = on_turn;
}

void GuestHarness::activate(const PsxBiosBackend *backend) {
  psx_bios_activate(backend);
  g_psx_bios_hle_hook = on_turn;
}

const std::vector<StubCall> &GuestHarness::stub_calls(u32 address) { return stubs_.at(key_of(address)).calls; }

int GuestHarness::on_turn(CPUState *, u32 address) { return active_ ? active_->turn(address) : 0; }

// Back to the sentinel at the call's stack, unwinding nested loops.
void GuestHarness::unwind() {
  cpu.gpr[31] = kSentinelRa;
  cpu.gpr[29] = call_sp_;
  g_psx_call_bail = 1;
}

bool GuestHarness::stop_here(u32 address) {
  for (u32 s : stops_)
    if (s == address) {
      stopped_at_ = address;
      std::copy(cpu.gpr, cpu.gpr + 32, stop_regs_.gpr.begin());
      unwind();
      return true;
    }
  return false;
}

void GuestHarness::answer_stub(Stub &s, u32 address, u32 fn, bool kernel) {
  StubCall c;
  std::copy(cpu.gpr, cpu.gpr + 32, c.gpr.begin());
  for (u32 i = 0; i < s.stack_words; ++i) c.stack.push_back(cpu.read_word(cpu.gpr[29] + 16 + 4 * i));
  s.calls.push_back(c);
  stub_log_.push_back({address, fn, kernel, c.gpr[31], {c.gpr[4], c.gpr[5], c.gpr[6], c.gpr[7]}, c.stack});
  for (u32 m = s.clobber & ~1u; m; m &= m - 1) cpu.gpr[__builtin_ctz(m)] = kClobberBase | (u32)__builtin_ctz(m);
  cpu.gpr[2] = s.v0;
  if (s.effect) s.effect(cpu, c);
  psx_wait_skip_note_unseen(); // a stand-in's work is not a pass's to repeat
}

// The four words of a kernel-call trampoline, which the dispatcher runs itself.
static bool kernel_trampoline(CPUState &cpu, u32 e) {
  return (cpu.read_word(e) & 0xFFFF0000u) == 0x3C080000u && (cpu.read_word(e | 4u) & 0xFFFF0000u) == 0x25080000u &&
         cpu.read_word(e | 8u) == 0x01000008u && cpu.read_word(e | 0xCu) == 0;
}

bool GuestHarness::served(u32 address) {
  const u32 e = address & 0x1FFFFFFFu;
  // Kernel code also goes by its ROM form.
  const u32 key = xl_bios_key(e);
  for (const auto &[lo, hi] : ram_code_)
    if ((e >= lo && e < hi) || (key >= lo && key < hi)) return true;
  if (((address & 0x1FFFFFEFu) == 0xA0u || e == 0xC0u) && kernel_trampoline(cpu, e)) return true;
  if (ReduZERE_dispatch_find(key)) return !xl_bios_kernel_key(key) || psx_kernel_bless_dispatchable(key);
  return psx_game_text_native_ok(address);
}

int GuestHarness::turn(u32 address) {
  sides_turn(address);
  // An endless guest loop comes back here after a few turns.
  if (g_xl_spin_turns == 0 && spin_turns_) spun_ = true;
  g_xl_spin_turns = spin_turns_;
  if (spent_ || ++turns_ > budget_) {
    if (!spent_) ADD_FAILURE() << "step budget of " << budget_ << " turns spent at 0x" << std::hex << address;
    spent_ = true;
    unwind();
    return 1;
  }
  if (stop_here(address)) return 1;
  if (address == 0xA0u || address == 0xB0u || address == 0xC0u) {
    auto k = kernel_.find(kernel_key(address, cpu.gpr[9]));
    if (k != kernel_.end()) {
      answer_stub(k->second, address, cpu.gpr[9], true);
      return 1;
    }
  }
  auto it = stubs_.find(address);
  if (it != stubs_.end()) {
    answer_stub(it->second, address, 0, false);
    return 1;
  }
  if (running_ && !interpreting_ && !served(address)) {
    // Only the interpreter or the miss handler would run it, from memory the
    // test never filled.
    ADD_FAILURE() << "a call reached 0x" << std::hex << std::setw(8) << std::setfill('0') << address
                  << ", which no translated row, stub or stop serves";
    spent_ = true;
    unwind();
    return 1;
  }
  return 0;
}

// ---- the store recorder and the access log ----------------------------------

void GuestHarness::record(u32 width, u32 a, u32 v) {
  const Access access{width, a, v, g_debug_last_store_pc};
  if (stores_on_) stores_.push_back(access);
  if (logging_) log_.push_back({LogEntry::store, access, psx_get_cycle_count() - log_start_});
  bus_write_[width == 4 ? 2 : width - 1](a, v);
}
void GuestHarness::rec_word(u32 a, u32 v) { active_->record(4, a, v); }
void GuestHarness::rec_half(u32 a, u32 v) { active_->record(2, a, v); }
void GuestHarness::rec_byte(u32 a, u32 v) { active_->record(1, a, v); }

void GuestHarness::install_store_hooks() {
  if (cpu.write_word == rec_word) return;
  bus_write_[0] = cpu.write_byte;
  bus_write_[1] = cpu.write_half;
  bus_write_[2] = cpu.write_word;
  cpu.write_byte = rec_byte;
  cpu.write_half = rec_half;
  cpu.write_word = rec_word;
  psx_cpu_store_accessors_changed(&cpu);
}

void GuestHarness::record_stores() {
  stores_on_ = true;
  install_store_hooks();
}

void GuestHarness::log_access(u32 kind, u32 a, u32 v, u32 pc) {
  if (loads_on_) {
    if (kind == 0)
      gte_.push_back(v);
    else
      loads_.push_back({kind, a, v, pc});
  }
  if (logging_)
    log_.push_back({kind == 0 ? LogEntry::gte : LogEntry::load, {kind, a, v, pc}, psx_get_cycle_count() - log_start_});
}
void GuestHarness::on_trace(u32 kind, u32 a, u32 v) {
  if (kind) sides_load(kind, v);
  active_->log_access(kind, a, v, 0);
}
void GuestHarness::on_interp_trace(u32 kind, u32 a, u32 v, u32 pc) { active_->log_access(kind, a, v, pc); }

void GuestHarness::trace_for(RunMode mode) {
  const bool on = loads_on_ || mode != RunMode::straight;
  xl_trace_set(on ? on_trace : nullptr);
  g_interp_trace = on ? on_interp_trace : nullptr;
  log_full_ = on;
}

void GuestHarness::record_loads_and_gte() {
  loads_on_ = true;
  trace_for(RunMode::straight);
}

std::vector<Access> GuestHarness::mmio_stores() const {
  std::vector<Access> out;
  for (const Access &a : stores_)
    if (is_mmio(a.address)) out.push_back(a);
  return out;
}

} // namespace psx_test
