/*
 * Records a run as one text line per frame, so that two runs can be compared and the first
 * differing frame examined. wrap() puts its hooks around the caller's; the first dispatch swaps in
 * device tables that note an access and forward it, and the accesses feed running digests in the
 * one shared record, s_r. A vertical blank marks its frame pending, and the first dispatch after
 * the next interrupt delivery takes the line. At a chosen or differing frame the full state goes
 * to files, which describe() later compares between two directories.
 */
#include "tests/frontend/boot_e2e/run_record.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/interp/interp.h"
#include "core/interp/block/block.h"
#include "core/interp/wait_skip/wait_skip.h"
#include "core/irq/irq.h"
#include "core/irq/irq_delivery.h"
#include "devices/dma/dma_devices.h"
#include "translated/kit/xl_frame.h"
#include "gpu/gpu.h"
#include "tests/support/test_env.h"

namespace run_record {

namespace {

constexpr uint64_t kSeed = 0xCBF29CE484222325ull;

// A running digest, a byte at a time.
struct Digest {
  // n counts events and is raised by the callers, not by mix(), because one event may mix several
  // values.
  uint64_t n = 0, h = kSeed;
  void mix(uint64_t v) {
    // All eight bytes go in, lowest first, so a small value still costs eight rounds and the order
    // of values matters.
    for (int i = 0; i < 8; ++i) h = (h ^ ((v >> (8 * i)) & 0xFFu)) * 0x100000001B3ull;
  }
};

// A block of memory: eight bytes at a time, so a frame's RAM costs little.
uint64_t block_digest(const uint8_t *p, size_t n) {
  uint64_t h = kSeed;
  // Bytes after the last full eight are not read, so a caller must pass a multiple of eight to
  // cover its whole block.
  for (size_t i = 0; i + 8 <= n; i += 8) {
    uint64_t v;
    std::memcpy(&v, p + i, 8);
    h = (h ^ v) * 0x100000001B3ull;
    // A multiply carries a change only towards higher bits; this folds the high bits back into the
    // low ones before the next eight bytes.
    h ^= h >> 29;
  }
  return h;
}

struct Write {
  uint32_t address, value;
  uint64_t cycle;
};

// All state of the run being recorded, replaced as a whole by wrap(). The machine pointers keep
// the device tables found at install time, and the noting functions forward through them; ports
// and dma are the altered copies that get installed.
struct Record {
  Options o;
  boot_e2e::RunSpec inner;
  bool set_up = false;
  Digest accesses, gp0, spu, deliveries;
  uint64_t deliveries_seen = 0;
  std::vector<std::string> frame_deliveries; // this frame's: cycle, resume pc, I_STAT
  std::vector<std::string> lines;
  std::vector<uint32_t> frame_gp0; // this frame's GPU words
  std::vector<Write> frame_spu;    // this frame's SPU writes (address 0: by DMA)
  uint32_t last_routine = 0;
  // Zero means that no line is owed.
  uint64_t pending = 0;      // the frame whose line waits for its blank's delivery
  uint64_t seq_at_blank = 0; // the deliveries begun by then
  bool stop = false;
  XlEntryFn entry_watch = nullptr;
  std::vector<uint32_t> writers; // by RAM word: the routine last entered before its last store
  PsxWriteFn write[3] = {};
  MmioDevices ports{};
  const MmioDevices *machine = nullptr;
  DmaDevices dma{};
  const DmaDevices *dma_machine = nullptr;
} s_r;

// An access: kind, address, value and the clock then.
void note(uint32_t kind, uint32_t address, uint32_t value) {
  // The running count is mixed in beside the value, and the clock after it, so the same accesses
  // in another order or at another cycle give another digest.
  Digest &d = s_r.accesses;
  ++d.n;
  d.mix((uint64_t)kind << 32 | address);
  d.mix((uint64_t)value << 32 | (uint32_t)d.n);
  d.mix(psx_get_cycle_count());
}

// Takes words from the CPU's port writes and from DMA alike. A GP1 write arrives as the marker
// 0xFFFFFFFF followed by its word, so it fills two places in the list. The clock is not mixed in
// here: this digest tells what was sent, not when.
void on_gp0(uint32_t word) {
  ++s_r.gp0.n;
  s_r.gp0.mix(word);
  s_r.frame_gp0.push_back(word);
}

// Unlike the GPU words, these are tied to the clock, so the same write one cycle later changes the
// digest.
void on_spu(uint32_t address, uint32_t value) {
  ++s_r.spu.n;
  s_r.spu.mix((uint64_t)address << 32 | value);
  s_r.spu.mix(psx_get_cycle_count());
  s_r.frame_spu.push_back({address, value, psx_get_cycle_count()});
}

// The added bits keep loads apart from the port kinds, which stay below 0x100, and translated
// loads apart from interpreted ones: a kind of 4 becomes 0x104 here and 0x204 below. With loads
// recorded, two runs therefore agree only if the same loads are interpreted in both.
void on_xl_load(u32 kind, u32 a, u32 v) { note(0x100 | kind, a, v); }
void on_interp_load(u32 kind, u32 a, u32 v, u32 pc) { note(0x200 | kind, a, v ^ pc); }

// The machine's device table with every entry noted first.
#define PORT_READ(name, k)                                                                                           \
  u32 name(u32 P) {                                                                                                  \
    const u32 v = s_r.machine->name(P);                                                                              \
    note(k, P, v);                                                                                                   \
    return v;                                                                                                        \
  }
// A write is noted before the machine performs it, so the clock noted is the one before its
// effects; a read has to be forwarded first, since its value is part of the note. The last
// argument holds extra statements and may be empty.
#define PORT_WRITE(name, k, also)                                                                                    \
  void name(u32 P, u32 v) {                                                                                          \
    note(k, P, v);                                                                                                   \
    also;                                                                                                            \
    s_r.machine->name(P, v);                                                                                         \
  }
// These entries take no address, so 0 is noted and the kind alone tells the port.
#define WORD_WRITE(name, k, also)                                                                                    \
  void name(u32 v) {                                                                                                 \
    note(k, 0, v);                                                                                                   \
    also;                                                                                                            \
    s_r.machine->name(v);                                                                                            \
  }
// The numbers are the kinds mixed into the digest. Each must stay distinct, or accesses to two
// devices could look alike, and both runs of a comparison must be recorded with the same
// numbering.
PORT_READ(sio_read, 1)
PORT_READ(dma_read, 2)
PORT_READ(cdrom_read, 3)
PORT_READ(mdec_read, 4)
PORT_READ(spu_read, 5)
PORT_READ(exp2_read, 6)
PORT_WRITE(sio_write, 11, )
PORT_WRITE(dma_write, 12, )
PORT_WRITE(cdrom_write, 13, )
PORT_WRITE(mdec_write, 14, )
PORT_WRITE(spu_write, 15, on_spu(P, v))
PORT_WRITE(exp2_write, 16, )
WORD_WRITE(gpu_write_gp0, 21, on_gp0(v))
WORD_WRITE(gpu_write_gp1, 22, on_gp0(0xFFFFFFFFu); on_gp0(v))
WORD_WRITE(debug_port_write, 23, )
#undef PORT_READ
#undef PORT_WRITE
#undef WORD_WRITE
u32 gpu_read_gpuread() {
  const u32 v = s_r.machine->gpu_read_gpuread();
  note(7, 0x1F801810u, v);
  return v;
}
u32 gpu_read_gpustat() {
  const u32 v = s_r.machine->gpu_read_gpustat();
  note(8, 0x1F801814u, v);
  return v;
}
void dma_write_masked(u32 P, u32 v, u32 mask) {
  // note() takes a single value, so value and mask are folded together: 0x12 under the mask 0xFF
  // is noted as 0xED. The machine still gets both as given.
  note(17, P, v ^ mask);
  s_r.machine->dma_write_masked(P, v, mask);
}
// What DMA hands the GPU and the SPU.
void dma_gp0(u32 v) {
  // DMA words enter the GPU digest but not the access digest, which holds what the CPU side did.
  on_gp0(v);
  s_r.dma_machine->gpu_write_gp0(v);
}
void dma_spu(u32 v) {
  on_spu(0, v);
  s_r.dma_machine->spu_dma_write(v);
}

void on_entry(uint32_t address) {
  // The watcher that was installed before is still served, and first, since on_entry() takes its
  // place.
  if (s_r.entry_watch) s_r.entry_watch(address);
  if (s_r.o.routine && s_r.o.routine(address)) s_r.last_routine = address;
}

// Stores through the CPU's accessors (which keeps them off the plain path)
// with their writer noted.
void writer(u32 a, u32 bytes) {
  // Dropping the top three bits makes 0x80001000 and 0xA0001000 the same physical 0x1000, which is
  // entry 0x400 of the table. The range test admits four RAM sizes because the RAM mask then folds
  // the repeats onto one copy; addresses above that, such as the scratchpad, have no entry.
  const u32 p = a & 0x1FFFFFFFu;
  if (p < PSX_RAM_SIZE * 4) s_r.writers[((p & PSX_RAM_MASK) / 4)] = s_r.last_routine;
  (void)bytes;
}
void store_byte(u32 a, u32 v) {
  writer(a, 1);
  s_r.write[0](a, v);
}
void store_half(u32 a, u32 v) {
  writer(a, 2);
  s_r.write[1](a, v);
}
void store_word(u32 a, u32 v) {
  writer(a, 4);
  s_r.write[2](a, v);
}

// Called once, from the first dispatch. Each original table or function has to be saved before its
// replacement goes in, because the replacements forward to what was saved.
void install() {
  Record &r = s_r;
  // Without a CPU pointer the table stays empty, and write_state() then writes no writers file.
  if (r.o.writers && debug_cpu_ptr) {
    CPUState *cpu = debug_cpu_ptr;
    r.writers.assign(PSX_RAM_SIZE / 4, 0);
    // Were these saved after the next line, store_byte() and its fellows would call themselves.
    r.write[0] = cpu->write_byte, r.write[1] = cpu->write_half, r.write[2] = cpu->write_word;
    cpu->write_byte = store_byte, cpu->write_half = store_half, cpu->write_word = store_word;
    psx_cpu_store_accessors_changed(cpu);
  }
  r.machine = g_mmio_devices;
  // Copying the whole table first leaves any entry not replaced below pointing at the machine's
  // own function.
  r.ports = *r.machine;
  r.ports.sio_read = sio_read;
  r.ports.dma_read = dma_read;
  r.ports.cdrom_read = cdrom_read;
  r.ports.mdec_read = mdec_read;
  r.ports.spu_read = spu_read;
  r.ports.exp2_read = exp2_read;
  r.ports.sio_write = sio_write;
  r.ports.dma_write = dma_write;
  r.ports.cdrom_write = cdrom_write;
  r.ports.mdec_write = mdec_write;
  r.ports.spu_write = spu_write;
  r.ports.exp2_write = exp2_write;
  r.ports.gpu_write_gp0 = gpu_write_gp0;
  r.ports.gpu_write_gp1 = gpu_write_gp1;
  r.ports.debug_port_write = debug_port_write;
  r.ports.gpu_read_gpuread = gpu_read_gpuread;
  r.ports.gpu_read_gpustat = gpu_read_gpustat;
  r.ports.dma_write_masked = dma_write_masked;
  mmio_devices_install(&r.ports);
  psx_wait_skip_ports_recorded(1);
  r.dma_machine = g_dma_devices;
  r.dma = *r.dma_machine;
  r.dma.gpu_write_gp0 = dma_gp0;
  r.dma.gpu_write_gp0_packet = nullptr; // every word through dma_gp0
  r.dma.spu_dma_write = dma_spu;
  dma_devices_install(&r.dma);
  if (r.o.loads) {
    xl_trace_set(on_xl_load);
    g_interp_trace = on_interp_load;
  }
  // Saved even when it is not replaced; on_entry() is the only reader.
  r.entry_watch = g_xl_entry_watch;
  if (r.o.routine) g_xl_entry_watch = on_entry;
}

void take_line(bool delivered);

void on_dispatch(uint32_t pc) {
  Record &r = s_r;
  if (r.inner.watch_dispatch) r.inner.watch_dispatch(pc);
  // install() reads the live device tables and the CPU pointer, so it waits for the first dispatch
  // instead of running in wrap(). The caller's set_up comes after it and finds the recording
  // tables in place.
  if (!r.set_up) {
    r.set_up = true;
    install();
    if (r.o.set_up) r.o.set_up();
  }
  if (r.o.routine && r.o.routine(pc)) r.last_routine = pc;
  // The delivery count has moved since the blank, so an interrupt was taken: with 41 deliveries at
  // the blank, the first dispatch that sees 42 takes the line. The check stands after the routine
  // is noted, so a state written now names this pc if it counts as a routine.
  if (r.pending && !r.stop && g_irqctx_seq != r.seq_at_blank) take_line(true);
}

void write_file(const fs::path &p, const void *data, size_t n) {
  std::ofstream out(p, std::ios::binary);
  out.write(static_cast<const char *>(data), (std::streamsize)n);
}

// The whole state at this frame, for describe().
void write_state() {
  // Must run before take_line() clears the frame's lists. The file names and layouts are those
  // describe() reads back, so the two have to change together.
  const Record &r = s_r;
  write_file(r.o.dir / "state_ram.bin", memory_get_ram_ptr(), PSX_RAM_SIZE);
  write_file(r.o.dir / "state_scratch.bin", memory_get_scratchpad_ptr(), PSX_SCRATCHPAD_SIZE);
  write_file(r.o.dir / "state_vram.bin", gpu_get_vram(), 1024 * 512 * 2);
  write_file(r.o.dir / "state_regs.bin", debug_cpu_ptr, PSX_CPU_SECTION_BYTES);
  if (!r.writers.empty()) write_file(r.o.dir / "state_writers.bin", r.writers.data(), r.writers.size() * 4);
  write_file(r.o.dir / "state_gp0.bin", r.frame_gp0.data(), r.frame_gp0.size() * 4);
  std::ofstream spu(r.o.dir / "state_spu.txt");
  for (const Write &w : r.frame_spu) spu << w.address << ' ' << w.value << ' ' << w.cycle << '\n';
  // The second number is the count of lines so far, this frame's included.
  std::ofstream(r.o.dir / "state_last.txt") << r.last_routine << ' ' << r.lines.size() << '\n';
  std::ofstream irq(r.o.dir / "state_deliveries.txt");
  for (const std::string &l : r.frame_deliveries) irq << l << '\n';
}

// The interrupt deliveries since the last look: where each was taken.
void note_deliveries() {
  Record &r = s_r;
  // The ring keeps only the latest entries, so the walk starts at the oldest one still held if
  // that is newer than the last one seen. With a ring of 64, 20 seen and 100 begun, it would start
  // at 36.
  for (uint64_t i = std::max(r.deliveries_seen, g_irqctx_seq > PSX_IRQCTX_RING_SIZE ? g_irqctx_seq - PSX_IRQCTX_RING_SIZE : 0);
       i < g_irqctx_seq; ++i) {
    const PsxIrqCtxRecord &d = g_irqctx_ring[i % PSX_IRQCTX_RING_SIZE];
    ++r.deliveries.n;
    r.deliveries.mix(d.cyc);
    r.deliveries.mix((uint64_t)d.epc << 32 | d.i_stat);
    char line[80];
    std::snprintf(line, sizeof line, "cycle %llu epc %08X i_stat %08X", (unsigned long long)d.cyc, d.epc, d.i_stat);
    r.frame_deliveries.push_back(line);
  }
  // Moving the mark up here keeps a delivery from being mixed twice.
  r.deliveries_seen = g_irqctx_seq;
}

// A frame's line, taken at the first dispatch of the first delivery after
// the blank (the handler's first instruction): there both runs
// stand at an instruction boundary, where a translated block's stores and
// registers are all its own instructions'.
// `delivered`: at the delivery; else at the next blank, where a translated
// block may stand between its instructions, so memory is left for the next
// frame that has a delivery.
void take_line(bool delivered) {
  // The deliveries are brought up to date first, because their digest is part of the line and
  // their texts part of the state files.
  Record &r = s_r;
  note_deliveries();
  const CPUState *cpu = delivered ? debug_cpu_ptr : nullptr;
  auto digest = [&](const void *p, size_t n) {
    // Without a delivery the digest is written as 0, so such a frame still compares equal between
    // two runs that both missed it, while the access, GPU and SPU digests go on being checked.
    return delivered ? (unsigned long long)block_digest(static_cast<const uint8_t *>(p), n) : 0ull;
  };
  char line[400];
  // The event digests run on from the start of the run and are not reset per frame, so an early
  // difference shows in the later lines too; the first differing line is the one that counts. The
  // register size is rounded down to a multiple of eight to suit block_digest().
  std::snprintf(line, sizeof line,
                "%llu accesses %llu %016llx gpu %llu %016llx spu %llu %016llx ram %016llx scratch %016llx vram %016llx "
                "registers %016llx deliveries %llu %016llx cycle %llu istat %08x",
                (unsigned long long)r.pending, (unsigned long long)r.accesses.n, (unsigned long long)r.accesses.h,
                (unsigned long long)r.gp0.n, (unsigned long long)r.gp0.h, (unsigned long long)r.spu.n,
                (unsigned long long)r.spu.h,
                digest(memory_get_ram_ptr(), PSX_RAM_SIZE), digest(memory_get_scratchpad_ptr(), PSX_SCRATCHPAD_SIZE),
                digest(gpu_get_vram(), 1024 * 512 * 2),
                r.o.registers && cpu ? digest(cpu, PSX_CPU_SECTION_BYTES & ~7u) : 0ull,
                (unsigned long long)r.deliveries.n, (unsigned long long)r.deliveries.h,
                (unsigned long long)psx_get_cycle_count(), (unsigned)g_i_stat);
  r.lines.push_back(line);
  // The line just added is held against the reference line at the same position: the third against
  // index 2. The size test comes first to keep the index in range, and it makes a line beyond the
  // reference's end count as differing.
  const bool differs = !r.o.against.empty() && (r.lines.size() > r.o.against.size() || r.o.against[r.lines.size() - 1] != line);
  // state_at is a frame number, compared with the pending frame and not with the count of lines.
  if (r.pending == r.o.state_at || differs) {
    write_state();
    r.stop = true;
  }
  r.pending = 0;
  // The lists restart when a line is taken, not at the blank, so they cover the span from one line
  // to the next.
  r.frame_gp0.clear();
  r.frame_spu.clear();
  r.frame_deliveries.clear();
}

bool on_vblank(uint64_t frame) {
  Record &r = s_r;
  // A frame whose blank was never delivered: its line at the next one.
  if (r.pending && !r.stop) take_line(false);
  // The caller's hook is asked first and so sees the last frame as well. A frame that ends the run
  // gets no line: pending becomes 0.
  const bool ends = (r.inner.watch_vblank && r.inner.watch_vblank(frame)) || frame == r.o.last_frame;
  r.pending = ends ? 0 : frame;
  // on_dispatch() compares against this count, so deliveries begun before the blank do not trigger
  // the frame's line.
  r.seq_at_blank = g_irqctx_seq;
  return ends || r.stop;
}

void on_report(std::ostream &out) {
  Record &r = s_r;
  if (r.inner.watch_report) r.inner.watch_report(out);
  // lines() reads this file back. The name and value pairs below go into the report, where a test
  // can look them up by name.
  std::ofstream f(r.o.dir / "frames.txt");
  for (const std::string &l : r.lines) f << l << '\n';
  out << "on_record " << g_interp_blocks_on_record << '\n' << "insns " << g_dirty_ram_insns_run << '\n';
  out << "text_blocked " << dirty_ram_text_native_blocked() << '\n';
  out << "slices " << g_slice_fired << '\n' << "cycles " << psx_get_cycle_count() << '\n';
}

// A missing file reads as empty, so a state that neither run wrote compares as equal.
std::vector<uint8_t> bytes_of(const fs::path &p) {
  const std::string s = fs::exists(p) ? psx_test::read_file(p) : "";
  return std::vector<uint8_t>(s.begin(), s.end());
}

// The first offset where two byte strings differ, -1 when equal.
long first_byte(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b) {
  // When one string is the start of the other, the difference lies at the shorter one's end:
  // lengths 3 and 4 with equal beginnings give 3.
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return (long)i;
  return a.size() == b.size() ? -1 : (long)n;
}

// Little-endian, with bytes past the end taken as zero: a final 34 12 reads as 0x1234. This lets
// describe() print a word that only one side has.
uint32_t word_at(const std::vector<uint8_t> &v, size_t at) {
  uint32_t w = 0;
  for (size_t i = 0; i < 4 && at + i < v.size(); ++i) w |= (uint32_t)v[at + i] << (8 * i);
  return w;
}

} // namespace

void wrap(boot_e2e::RunSpec &run, const Options &options) {
  // Drops everything of an earlier recording, so only one run can be recorded at a time.
  s_r = Record{};
  s_r.o = options;
  // The caller's spec has to be copied before its hooks are replaced, or the recording hooks would
  // call themselves.
  s_r.inner = run;
  run.watch_dispatch = on_dispatch;
  run.watch_vblank = on_vblank;
  run.watch_report = on_report;
}

// Gives an empty list when the run left no file, so a caller should check the size before trusting
// a comparison.
std::vector<std::string> lines(const fs::path &dir) {
  std::vector<std::string> v;
  std::ifstream in(dir / "frames.txt");
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// Counts from 1, so that 0 can mean equal. A line that only one list has is a difference: three
// lines against the same three and a fourth give 4.
uint64_t first_difference(const std::vector<std::string> &a, const std::vector<std::string> &b) {
  for (size_t i = 0; i < a.size() || i < b.size(); ++i)
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) return i + 1;
  return 0;
}

// Reads the state files both runs left in their directories. Each section speaks only if its data
// differs, except the last routines, which are given in any case.
std::string describe(const fs::path &a_dir, const char *a_name, const fs::path &b_dir, const char *b_name) {
  std::ostringstream out;
  char line[300];
  // Memory: the first differing word, as a guest address.
  const struct {
    const char *file, *what;
    // The guest address of the file's first byte; the CPU record has none, so its plain offset is
    // printed.
    uint32_t base;
  } memories[] = {{"state_ram.bin", "RAM", 0x80000000u}, {"state_scratch.bin", "scratchpad", 0x1F800000u},
                  {"state_regs.bin", "CPU record offset", 0}};
  for (const auto &m : memories) {
    const std::vector<uint8_t> a = bytes_of(a_dir / m.file), b = bytes_of(b_dir / m.file);
    const long at = first_byte(a, b);
    if (at < 0) continue;
    // Rounds down to the word that holds the byte: 0x1236 becomes 0x1234.
    const size_t w = (size_t)at & ~size_t{3};
    std::snprintf(line, sizeof line, "%s first differs at 0x%08X: %s 0x%08X, %s 0x%08X\n", m.what,
                  m.base + (uint32_t)w, a_name, word_at(a, w), b_name, word_at(b, w));
    out << line;
    if (m.base == 0x80000000u)
      for (const auto &[dir, name] : {std::make_pair(a_dir, a_name), std::make_pair(b_dir, b_name)}) {
        // The table has one four-byte entry per RAM word, so the word's RAM offset is also its
        // entry's offset in the file: offset 0x1234 is word 0x48D, whose entry starts at 0x1234. A
        // 0 means no routine had been noted by that store, or no store was seen.
        const std::vector<uint8_t> writers = bytes_of(dir / "state_writers.bin");
        if (writers.empty()) continue;
        std::snprintf(line, sizeof line, "  the %s run last stored it after entering 0x%08X\n", name, word_at(writers, w));
        out << line;
      }
    // The words around it, the differing ones marked.
    for (size_t at = w < 32 ? 0 : w - 32; at < w + 64 && at < a.size() && at < b.size(); at += 4) {
      // Up to eight words before the differing one and fifteen after it. The start is held at 0
      // because the unsigned offset would wrap below 32.
      std::snprintf(line, sizeof line, "  0x%08X  %08X %08X%s\n", m.base + (uint32_t)at, word_at(a, at), word_at(b, at),
                    word_at(a, at) != word_at(b, at) ? "  *" : "");
      out << line;
    }
  }
  {
    const std::vector<uint8_t> a = bytes_of(a_dir / "state_vram.bin"), b = bytes_of(b_dir / "state_vram.bin");
    const long at = first_byte(a, b);
    if (at >= 0) {
      // VRAM is 1024 halfwords to a row, so byte 4100 is halfword 2050, at x 2, y 2.
      const uint32_t half = (uint32_t)at / 2;
      std::snprintf(line, sizeof line, "VRAM first differs at x %u, y %u: %s 0x%04X, %s 0x%04X\n", half % 1024,
                    half / 1024, a_name, word_at(a, 2 * half) & 0xFFFFu, b_name, word_at(b, 2 * half) & 0xFFFFu);
      out << line;
    }
  }
  {
    const std::vector<uint8_t> a = bytes_of(a_dir / "state_gp0.bin"), b = bytes_of(b_dir / "state_gp0.bin");
    const long at = first_byte(a, b);
    if (at >= 0) {
      // A word index, turned back into a byte offset for word_at(); the side whose list ended
      // earlier shows 0.
      const size_t w = (size_t)at / 4;
      std::snprintf(line, sizeof line, "the frame's GPU words first differ at word %zu of %zu and %zu: %s 0x%08X, %s 0x%08X\n",
                    w, a.size() / 4, b.size() / 4, a_name, word_at(a, 4 * w), b_name, word_at(b, 4 * w));
      out << line;
    }
  }
  {
    std::vector<std::string> a, b;
    std::ifstream ia(a_dir / "state_spu.txt"), ib(b_dir / "state_spu.txt");
    for (std::string l; std::getline(ia, l);) a.push_back(l);
    for (std::string l; std::getline(ib, l);) b.push_back(l);
    const uint64_t d = first_difference(a, b);
    if (d) {
      // d counts from 1, so d - 1 is both the number printed and the index; a side whose list has
      // run out shows "none".
      out << "the frame's SPU writes first differ at write " << d - 1 << " (address value cycle): " << a_name << " '"
          << (d <= a.size() ? a[d - 1] : "none") << "', " << b_name << " '" << (d <= b.size() ? b[d - 1] : "none")
          << "'\n";
    }
  }
  {
    std::vector<std::string> a, b;
    std::ifstream ia(a_dir / "state_deliveries.txt"), ib(b_dir / "state_deliveries.txt");
    for (std::string l; std::getline(ia, l);) a.push_back(l);
    for (std::string l; std::getline(ib, l);) b.push_back(l);
    const uint64_t d = first_difference(a, b);
    if (d)
      out << "the frame's interrupt deliveries first differ at delivery " << d - 1 << ": " << a_name << " '"
          << (d <= a.size() ? a[d - 1] : "none") << "', " << b_name << " '" << (d <= b.size() ? b[d - 1] : "none")
          << "'\n";
  }
  for (const auto &[dir, name] : {std::make_pair(a_dir, a_name), std::make_pair(b_dir, b_name)}) {
    std::ifstream in(dir / "state_last.txt");
    // Stays 0 if the run wrote no state; the line count after it in the file is not read.
    uint32_t last = 0;
    in >> last;
    std::snprintf(line, sizeof line, "the last routine the %s run entered: 0x%08X\n", name, last);
    out << line;
  }
  return out.str();
}

} // namespace run_record
