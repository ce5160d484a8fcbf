// The catch-up keeps the nearest device event while every device only counts
// down, instead of measuring it at every port access. A scripted guest (root
// counters, SPU transfers over DMA, drive commands, reads and DMA of
// sectors, vertical blanks, interrupt acknowledges, handlers and card
// exchanges that hold a due blank) must see the same device state at every
// port read either way, and the same time and deadlines. While a blank is
// held the catch-up steps from event to event, not one cycle at a time: the
// same script must see what stepping every cycle of the hold gave.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/bus/device_clocks_busy.h"
#include "core/bus/mmio.h"
#include "core/bus/timers.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/cpu/device_schedule.h"
#include "core/irq/irq.h"
#include "core/irq/irq_state.h"
#include "devices/dma/dma.h"
#include "devices/machine/machine.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/pad.h"
#include "devices/sio/sio.h"
#include "devices/sio/sio_state.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_state.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

namespace {

// What a port read saw, and the machine around it.
struct Seen {
  u32 step, addr, value;
  u64 cycle, deadline, vblanks;
  u32 i_stat, since_vblank, dicr, spu_chcr, cd_chcr;
  u16 counters[3];
  u32 modes[3], fracs[3];
  s32 cd_reading, cd_read_delay;
  u8 cd_irq_flag, cd_stat;
  // The byte exchange's timing: the shift and the acknowledge on their way.
  u16 sio_stat;
  s32 sio_timing, sio_shift_left, sio_ack_left;

  bool operator==(const Seen &) const = default;
};

void PrintTo(const Seen &s, std::ostream *os) {
  *os << std::hex << "step " << std::dec << s.step << std::hex << " port " << s.addr << " = " << s.value
      << std::dec << " at cycle " << s.cycle << ", deadline " << s.deadline << ", I_STAT " << std::hex << s.i_stat
      << ", DICR " << s.dicr << ", timers " << s.counters[0] << "/" << s.counters[1] << "/" << s.counters[2]
      << std::dec << ", since vblank " << s.since_vblank << ", cd flag " << (int)s.cd_irq_flag << " delay "
      << s.cd_read_delay << ", sio stat " << std::hex << s.sio_stat << std::dec << " shift " << s.sio_shift_left
      << " ack " << s.sio_ack_left;
}

// Every nearest-event measurement is counted.
u64 s_measured = 0, s_cd_measured = 0, s_dma_measured = 0;
u32 sio_distance() { return ++s_measured, sio_cycles_to_irq(0xFFFFFFFFu); }
u32 cdrom_distance() { return ++s_cd_measured, cdrom_cycles_to_irq(0xFFFFFFFFu); }
u32 dma_distance() { return ++s_dma_measured, dma_cycles_to_internal_event(); }
u32 timers_distance() { return timers_cycles_to_irq(0xFFFFFFFFu); }

// Every step of the vertical-blank clock is counted.
u64 s_vblank_steps = 0;
void vblank_advance(u32 n) { ++s_vblank_steps, interrupts_advance_cycles(n); }

// Every counting step of the drive is counted, and those of a read.
u64 s_cd_counts = 0, s_cd_read_counts = 0;
void cdrom_counting(u32 n) {
  ++s_cd_counts;
  s_cd_read_counts += g_cdrom.reading != 0;
  cdrom_count(n);
}

// The machine's devices in the machine's order.
const PsxDeviceClock kClocks[] = {
    {sio_distance, sio_advance, sio_clock_pace},
    {cdrom_distance, cdrom_advance, cdrom_clock_pace},
    {dma_distance, dma_advance, dma_clock_pace},
    {timers_distance, timers_advance, psx_clock_counting},
    {interrupts_vblank_clock_distance, vblank_advance, psx_clock_counting},
};
// The same with the interrupt clock's own advance last, which serves the
// scheduled events itself: the steady step serves them once.
const PsxDeviceClock kServing[] = {
    kClocks[0], kClocks[1], kClocks[2], kClocks[3],
    {interrupts_vblank_clock_distance, interrupts_advance_cycles, psx_clock_counting},
};
// The same with the blank's distance 0 while it is held: one-cycle steps.
const PsxDeviceClock kStepwise[] = {
    kClocks[0], kClocks[1], kClocks[2], kClocks[3],
    {interrupts_cycles_to_vblank, vblank_advance, psx_clock_counting},
};
constexpr size_t kClockCount = sizeof kClocks / sizeof kClocks[0];

// A card exchange as the blank's hold sees it: the script starts, moves and
// ends it; the SIO's own bytes count as progress too.
int s_card_active = 0;
u32 s_card_bytes = 0;
u32 card_seq() { return sio_get_seq() + s_card_bytes; }
int card_active() { return s_card_active; }
const PsxIrqSioLink kCardLink = {card_seq, card_active, sio_vyl_card_unstick_pump};

// The cycle of every vertical blank raised.
std::vector<u64> s_raised_at;
void note_raise() { s_raised_at.push_back(psx_cycle_count); }

// Two runs of one script saw the same reads, one by one, and raised their
// blanks at the same cycles; the script reached the devices: every line it
// drives was raised and time ran over several vertical blanks.
void expect_same_reads(const std::vector<Seen> &got, const std::vector<Seen> &want,
                       const std::vector<u64> &want_raises, const char *name) {
  ASSERT_EQ(got.size(), want.size()) << name;
  u32 lines = 0;
  for (size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i], want[i]) << name << ", read " << i;
    lines |= got[i].i_stat;
  }
  EXPECT_EQ(s_raised_at, want_raises) << name;
  EXPECT_EQ(lines & 0x25Du, 0x25Du) << name << std::hex << " " << lines;
  EXPECT_GE(got.back().vblanks, 8u) << name;
}

class DeviceCatchUp : public ::testing::Test {
 protected:
  psx_test::TempDir dir;
  std::string disc;
  std::vector<Seen> seen;
  u32 step = 0, rng = 0;
  // Actions left in the running handler (0: none), and what the holds did.
  u32 handler_left = 0;
  u32 held_in_handler = 0, held_by_card = 0, card_stalls = 0;
  // Pad exchanges in the script, and the bytes of the running one left.
  bool pads = false, holds = true;
  // Busy waits that also read other devices' ports: the pad driver's byte
  // wait and a wait on a sector transfer's channel.
  bool mixed_waits = false;
  // Accesses of every other port class among the actions: the SPU's, the
  // DMA registers, GPUREAD, GP0 and GP1, I_MASK, memory control, the RAM
  // size, the MDEC's status, expansion region 2 and unmapped ports.
  bool every_port = false;
  // Drive commands that keep the data read going: a pause is rare.
  bool long_reads = false;
  u32 seed = 12345;
  // The port a wait polls in place of the root counter and GPUSTAT (0:
  // those two), and its width.
  u32 wait_port = 0;
  unsigned wait_width = 4;
  u32 pad_bytes_left = 0, pad_bytes = 0;
  // Reads of ports other than the SIO's, by the device alone busy before
  // them (SIO, drive, DMA), and the drive's distance measured in them.
  u32 lone_busy_reads[3] = {};
  u64 lone_busy_cd_measured = 0;
  // Reads whose steady step ends with the interrupt clock's advance.
  u32 serving_reads = 0;

  void SetUp() override {
    psx_test::DiscBuilder b;
    b.system_cnf("cdrom:\\SLES_123.45;1").min_sectors(64);
    disc = (dir / "data.bin").string();
    psx_test::write_bytes(dir / "data.bin", b.raw());
    machine_wiring_install();
    interrupts_sio_link_install(&kCardLink);
  }
  void TearDown() override {
    psx_set_midframe_audio_pump(nullptr);
    psx_event_step_conservative_set(0);
    psx_devices_keep_next_event(1);
    psx_devices_narrow_reads(1);
    machine_wiring_install();
    psx_cycles_reset_for_boot();
  }

  void reset() {
    psx_cycles_reset_for_boot();
    std::memset(memory_get_ram_ptr(), 0, PSX_RAM_SIZE);
    mmio_reset_registers();
    gr_use_table(&SW_BACKEND);
    gpu_init();
    dma_init();
    mdec_init();
    timers_init();
    interrupts_init();
    sio_init();
    sio_connect_pad(0);
    spu_init();
    cdrom_init(disc.c_str());
    ASSERT_TRUE(cdrom_has_disc());
    seen.clear();
    step = 0;
    rng = seed;
    s_measured = 0;
    s_cd_measured = 0;
    s_dma_measured = 0;
    s_vblank_steps = 0;
    for (u32 &n : lone_busy_reads) n = 0;
    lone_busy_cd_measured = 0;
    pad_bytes_left = pad_bytes = 0;
    s_raised_at.clear();
    psx_set_midframe_audio_pump(note_raise);
    s_card_active = 0;
    s_card_bytes = 0;
    handler_left = held_in_handler = held_by_card = card_stalls = 0;
  }

  u32 next(u32 n) {
    rng = rng * 1103515245u + 12345u;
    return (rng >> 8) % n;
  }

  u32 read(u32 addr, unsigned width) {
    const int busy = psx_device_clocks_lone_busy();
    const bool other_port = busy >= 0 && busy < 3 && addr - 0x1F801040u >= 0x20u;
    const u64 cd_measured = s_cd_measured;
    serving_reads += psx_device_clocks_steady_ends_serving();
    const u32 v = width == 4 ? psx_read_word(addr) : width == 2 ? psx_read_half(addr) : psx_read_byte(addr);
    if (other_port) {
      ++lone_busy_reads[busy];
      lone_busy_cd_measured += s_cd_measured - cd_measured;
    }
    Seen s{};
    s.step = step;
    s.addr = addr;
    s.value = v;
    s.cycle = psx_get_cycle_count();
    s.deadline = psx_next_service_cycle;
    s.vblanks = g_vblank_raise_count;
    s.i_stat = g_i_stat;
    s.since_vblank = interrupts_get_cycles_since_vblank();
    s.dicr = dma_read(0x1F8010F4u);
    s.spu_chcr = dma_read(0x1F8010C8u);
    s.cd_chcr = dma_read(0x1F8010B8u);
    u16 targets[3];
    u32 toggles[3];
    timers_get_snapshot(s.counters, s.modes, targets, toggles, s.fracs);
    s.cd_reading = g_cdrom.reading;
    s.cd_read_delay = g_cdrom.read_delay;
    s.cd_irq_flag = g_cdrom.irq_flag;
    s.cd_stat = g_cdrom.stat_reg;
    s.sio_stat = g_sio.stat;
    s.sio_timing = g_sio_timing_active;
    s.sio_shift_left = g_sio.shift_active ? g_sio.shift_remaining : 0;
    s.sio_ack_left = g_sio.pending_ack ? g_sio.ack_remaining : 0;
    seen.push_back(s);
    if (s.since_vblank >= PSX_VBLANK_PERIOD) {
      held_in_handler += g_irq.in_exception;
      held_by_card += s_card_active && !g_irq.in_exception;
    }
    return v;
  }

  static void cd_port(u32 offset, u8 index, u8 value) {
    psx_write_byte(0x1F801800u, index);
    psx_write_byte(0x1F801800u + offset, value);
  }

  void cd_command(u8 cmd, std::initializer_list<u8> params = {}) {
    psx_write_byte(0x1F801800u, 0);
    for (u8 p : params) psx_write_byte(0x1F801802u, p);
    psx_write_byte(0x1F801801u, cmd);
  }

  void set_up_devices() {
    psx_write_word(0x1F801074u, 0x7FFu);            // every line
    psx_write_half(0x1F801108u, 0x0800);            // timer 0: target
    psx_write_half(0x1F801104u, 0x0058);            // ... interrupt there, repeat, restart
    psx_write_half(0x1F801124u, 0x0260);            // timer 2: 1/8 clock, interrupt at wrap, repeat
    psx_write_word(0x1F8010F0u, 0x0888B888u);       // DMA: CD-ROM and SPU on
    psx_write_word(0x1F8010F4u, 0x00980000u);       // master, completion flags of 3 and 4
    psx_write_half(0x1F801DA4u, 0x0104);            // SPU interrupt address inside the transfers
    psx_write_half(0x1F801DAAu, 0xC060);            // SPU on, DMA writes, interrupt armed
    cd_port(2, 1, 0x1F);                            // drive: every INT
    cd_port(3, 1, 0x1F);
  }

  // A handler runs for a few actions; a card exchange starts, moves a byte,
  // stalls past its hold or ends.
  void hold() {
    if (next(2) == 0) {
      if (!handler_left) irq_set_in_exception(1);
      handler_left = 2 + next(8);
      return;
    }
    const u32 pick = next(16);
    if (!s_card_active) {
      s_card_active = 1;
      ++s_card_bytes;
    } else if (pick == 0 && card_stalls < 2 && !handler_left) {
      // A byte a port access sees, then quiet past the hold: all but its
      // last few cycles inside a handler.
      ++card_stalls;
      ++s_card_bytes;
      psx_advance_cycles(1);
      psx_devices_mmio_sync();
      irq_set_in_exception(1);
      psx_advance_cycles(PSX_VBLANK_CARD_HOLD - 40 - next(32));
      irq_set_in_exception(0);
      psx_advance_cycles(4000 + next(100000));
    } else if (pick < 4) {
      s_card_active = 0;
    } else {
      ++s_card_bytes;
    }
  }

  // The pad driver's exchange: a byte out, a busy wait on SIO_STAT until
  // its answer is in, the answer read and acknowledged; then the next byte
  // or the end of the exchange.
  void pad_exchange() {
    static const u8 kCommand[] = {0x01, 0x42, 0x00, 0x00, 0x00};
    if (!pad_bytes_left) {
      psx_write_half(0x1F80104Au, 0x1003); // select, transmit, interrupt on acknowledge
      pad_bytes_left = 5;
    }
    psx_write_byte(0x1F801040u, kCommand[5 - pad_bytes_left]);
    for (u32 polls = 0; polls < 400; ++polls) {
      psx_cyc_charge(3 + next(12));
      if (mixed_waits && next(3) == 0) read_another_port();
      if (read(0x1F801044u, 2) & 0x0002u) break;
    }
    read(0x1F801040u, 1);
    ++pad_bytes;
    psx_write_half(0x1F80104Au, 0x1013); // acknowledge
    if (--pad_bytes_left == 0 || next(6) == 0) {
      psx_advance_cycles(next(400));
      read(0x1F80104Au, 2);
      psx_write_half(0x1F80104Au, 0x0000);
      pad_bytes_left = 0;
    }
  }

  // A read of a port of another device than the SIO: I_STAT, GPUSTAT, a
  // root counter, the SPU's status, the drive's status or DICR.
  void read_another_port() {
    static const u32 kPorts[] = {0x1F801070u, 0x1F801814u, 0x1F801110u, 0x1F801DAEu, 0x1F801800u, 0x1F8010F4u};
    const u32 p = kPorts[next(6)];
    read(p, p == 0x1F801814u || p == 0x1F801070u || p == 0x1F8010F4u ? 4 : p == 0x1F801800u ? 1 : 2);
  }

  // A port of a class the script's other actions leave out: reads of each,
  // and writes of those that reach no device the catch-up advances.
  void every_port_access() {
    switch (next(12)) {
    case 0: read(0x1F801C00u + 2 * next(0x200), 2); break;
    case 1: read(0x1F801080u + 16 * next(7) + 4 * next(3), 4); break;
    case 2: read(0x1F8010F0u, next(2) ? 4 : 2); break;
    case 3: read(0x1F801810u, 4); break;
    case 4: read(0x1F801074u, next(2) ? 4 : 2); break;
    case 5: read(next(2) ? 0x1F801000u + 4 * next(16) : 0x1F801060u, 4); break;
    case 6: read(0x1F801824u, 4); break;
    case 7: read(0x1F802000u + next(0x80), next(2) ? 1 : 4); break;
    case 8: read(0x1F801A00u + 4 * next(16), 4); break;
    case 9: psx_write_word(0x1F801814u, 0x10000002u + next(6)); break; // GPU info into GPUREAD
    case 10: psx_write_word(0x1F801810u, 0x00000000u); break;         // GP0 no-op
    default:
      psx_write_word(0x1F801010u, 0x0013243Fu + next(0x100)); // memory control: plain storage
      psx_write_word(0x1F801060u, 0x00000B88u);
      break;
    }
  }

  // A sector's words by DMA; with the mixed waits, polled to its end.
  void sector_dma() {
    psx_write_word(0x1F8010B0u, 0x8000u);
    psx_write_word(0x1F8010B4u, 0x00010000u | 512u);
    psx_write_word(0x1F8010B8u, 0x11000000u);
    for (u32 polls = 0; mixed_waits && polls < 400; ++polls) {
      psx_cyc_charge(3 + next(12));
      if (next(3) == 0) read_another_port();
      if (!(read(0x1F8010B8u, 4) & 0x01000000u)) break;
    }
  }

  // One scripted guest action after a charge of guest time.
  void act() {
    if (pads && (pad_bytes_left || next(8) == 0)) {
      pad_exchange();
      ++step;
      return;
    }
    if (every_port && next(3) == 0) every_port_access();
    // Mostly the polling of a wait loop: the counter and GPUSTAT.
    const u32 r = next(40);
    if (next(40) == 0)
      psx_advance_cycles(20000 + next(30000)); // past the 16,384-cycle horizon
    else if (next(4) != 0)
      psx_advance_cycles(1 + next(2500));
    else
      for (u32 n = next(40); n; --n) psx_cyc_charge(1 + next(7));
    // A handler ends after time the devices have not caught up with.
    if (handler_left && --handler_left == 0) irq_set_in_exception(0);
    switch (r) {
    case 0:
    case 1:
    case 2: read(0x1F801100u + 16 * r, 2); break;
    case 3:
    case 4: read(0x1F801814u, 4); break;
    case 5: read(0x1F801104u + 16 * next(3), 2); break;
    case 6: {
      const u32 stat = read(0x1F801070u, 4);
      psx_write_word(0x1F801070u, ~stat);
      break;
    }
    case 7: read(0x1F801DAEu, 2); break;
    case 8: psx_write_half(0x1F801C00u + 16 * next(24), next(0x4000)); break;
    case 9:
      if (!(read(0x1F8010C8u, 4) & 0x01000000u)) {
        psx_write_half(0x1F801DA6u, 0x0100);
        psx_write_word(0x1F8010C0u, 0x1000u);
        psx_write_word(0x1F8010C4u, 0x00010000u | (8 + next(24)));
        psx_write_word(0x1F8010C8u, 0x01000201u);
      }
      break;
    case 10: psx_write_word(0x1F8010F4u, read(0x1F8010F4u, 4)); break;
    case 11: {
      // Reads stay short: pausing is the likeliest command. Long reads
      // mostly go on; when they stop, one starts again at either speed.
      const u32 pick = next(10);
      if (long_reads && g_cdrom.reading && next(16)) break;
      if (long_reads && pick >= 5) {
        if (pick == 5) cd_command(0x0E, {(u8)(next(2) ? 0x80 : 0x00)});
        if (pick < 8) cd_command(0x02, {0x00, 0x02, (u8)(0x16 + next(8))});
        cd_command(pick & 1 ? 0x1B : 0x06);
        break;
      }
      if (pick == 0) cd_command(0x01);
      if (pick == 1) cd_command(0x02, {0x00, 0x02, (u8)(0x16 + next(8))});
      if (pick == 2) cd_command(0x06);
      if (pick == 3) cd_command(0x0E, {0x00});
      if (pick == 4) cd_command(0x15);
      if (pick >= 5 && mixed_waits && pick < 8) cd_command(0x06);
      else if (pick >= 5) cd_command(0x09);
      break;
    }
    case 12:
    case 13: {
      psx_write_byte(0x1F801800u, 1);
      const u32 flag = read(0x1F801803u, 1) & 7;
      // A sector in: taken at once, as a loader would.
      if (mixed_waits && flag == 1) {
        cd_port(3, 0, 0x80);
        if (read(0x1F801800u, 1) & 0x40) sector_dma();
      }
      if (flag) psx_write_byte(0x1F801803u, 0x1F);
      break;
    }
    case 14: read(0x1F801801u, 1); break;
    case 15:
      cd_port(3, 0, 0x80); // want data
      if (read(0x1F801800u, 1) & 0x40) sector_dma();
      break;
    case 16: psx_write_half(0x1F801108u, 0x0200 + next(0x2000)); break;
    case 17: read(0x1F801810u, 4); break;
    case 18:
    case 19:
      if (holds) hold();
      break;
    default:
      if (wait_port)
        read(wait_port, wait_width);
      else
        read(r & 1 ? 0x1F801110u : 0x1F801814u, r & 1 ? 2 : 4);
      break;
    }
    ++step;
  }

  std::vector<Seen> run(int keep, const PsxDeviceClock *clocks = kClocks, int narrow = 1) {
    psx_device_clocks_install(clocks, kClockCount);
    psx_device_clocks_set_port_owner(0, 0x1F801040u, 0x20u);
    psx_device_clocks_set_counting_advance(1, cdrom_counting);
    reset();
    s_cd_counts = s_cd_read_counts = 0;
    psx_devices_keep_next_event(keep);
    psx_devices_narrow_reads(narrow);
    set_up_devices();
    for (int i = 0; i < 6000; ++i) act();
    read(0x1F801070u, 4);
    return seen;
  }
};

TEST_F(DeviceCatchUp, EveryPortReadSeesWhatAMeasureAtEveryAccessGave) {
  const std::vector<Seen> measured = run(0);
  const u64 measured_count = s_measured;
  const std::vector<u64> measured_raises = s_raised_at;
  const std::vector<Seen> kept = run(1);
  ASSERT_EQ(kept.size(), measured.size());
  for (size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i], measured[i]) << "read " << i;
  EXPECT_EQ(s_raised_at, measured_raises) << "the blanks were raised at the same cycles";

  // The script did reach the devices: every line it drives was raised, and
  // time ran over several vertical blanks.
  const Seen &end = kept.back();
  EXPECT_GE(end.vblanks, 8u);
  u32 lines = 0;
  for (const Seen &s : kept) lines |= s.i_stat;
  EXPECT_EQ(lines & 0x25Du, 0x25Du) << std::hex << lines;
  EXPECT_LT(s_measured * 2, measured_count) << "the kept event saves most measurements";
}

// A read of the SIO's ports catches up the SIO alone while it is the only
// busy device: over scripts of pad exchanges polled by busy waits among the
// other devices' events, each read sees what the full catch-up of every
// device gave, with the same time, deadlines and I_STAT.
TEST_F(DeviceCatchUp, ASioReadCatchingUpTheSioAloneSeesWhatTheFullCatchUpGave) {
  struct Case {
    const char *name;
    u32 seed;
    bool holds;
  } cases[] = {
      {"pads among every device", 12345, true},
      {"pads from another start", 777, true},
      {"pads without handlers or card holds", 4242, false},
  };
  for (const Case &c : cases) {
    pads = true;
    seed = c.seed;
    holds = c.holds;
    const std::vector<Seen> full = run(1, kClocks, 0);
    const u64 full_cd_measured = s_cd_measured;
    const std::vector<u64> full_raises = s_raised_at;
    const u32 full_bytes = pad_bytes;
    const std::vector<Seen> narrow = run(1, kClocks, 1);
    ASSERT_EQ(narrow.size(), full.size()) << c.name;
    for (size_t i = 0; i < narrow.size(); ++i) ASSERT_EQ(narrow[i], full[i]) << c.name << ", read " << i;
    EXPECT_EQ(s_raised_at, full_raises) << c.name;
    EXPECT_EQ(pad_bytes, full_bytes);
    EXPECT_GT(pad_bytes, 500u) << c.name;
    u32 lines = 0;
    for (const Seen &s : narrow) lines |= s.i_stat;
    EXPECT_EQ(lines & 0x2DDu, 0x2DDu) << c.name << std::hex << " " << lines;
    EXPECT_LT(s_cd_measured * 2, full_cd_measured) << c.name << ": the SIO reads were caught up narrowly";
  }
}

// A read of any port (the drive's, GPUSTAT, the root counters, the SPU's,
// DICR, I_STAT) catches up the one busy device alone, as a read of the
// SIO's ports found it, while no other device has an event before it: over
// scripts whose pad byte waits and sector transfer waits also read other
// devices' ports, among drive commands, SPU transfers, blanks, handlers and
// card holds, each read sees what the full catch-up gave.
TEST_F(DeviceCatchUp, AReadOfAnyPortCatchingUpTheOneBusyDeviceAloneSeesWhatTheFullCatchUpGave) {
  struct Case {
    const char *name;
    u32 seed;
    bool holds;
  } cases[] = {
      {"among every device", 777, true},
      {"among every device from another start", 31337, true},
      {"without handlers or card holds", 4242, false},
  };
  mixed_waits = true;
  u32 dma_reads = 0;
  for (const Case &c : cases) {
    pads = true;
    seed = c.seed;
    holds = c.holds;
    const std::vector<Seen> full = run(1, kClocks, 0);
    const u64 full_cd_measured = lone_busy_cd_measured;
    const std::vector<u64> full_raises = s_raised_at;
    const std::vector<Seen> narrow = run(1, kClocks, 1);
    ASSERT_EQ(narrow.size(), full.size()) << c.name;
    for (size_t i = 0; i < narrow.size(); ++i) ASSERT_EQ(narrow[i], full[i]) << c.name << ", read " << i;
    EXPECT_EQ(s_raised_at, full_raises) << c.name;
    u32 lines = 0;
    for (const Seen &s : narrow) lines |= s.i_stat;
    EXPECT_EQ(lines & 0x25Du, 0x25Du) << c.name << std::hex << " " << lines;
    // The SIO was the one busy device before many reads of other ports,
    // and most of those reads were caught up narrowly: the drive, only
    // counting, measured far less often.
    EXPECT_GT(lone_busy_reads[0], 10000u) << c.name;
    EXPECT_LT(lone_busy_cd_measured * 2, full_cd_measured) << c.name;
    dma_reads += lone_busy_reads[2];
  }
  EXPECT_GT(dma_reads, 1000u) << "reads while a sector transfer alone was busy";
}

// A read of any port class, and a write of a port that reaches no device
// the catch-up advances, keeps the devices' nearest event where it moves no
// device's schedule: over scripts among every device's events, with pad
// exchanges, handlers and card holds, each read sees what catching up and
// measuring every device at every access gave, field by field.
TEST_F(DeviceCatchUp, AnAccessOfEveryPortClassSeesWhatCatchingUpEveryDeviceGave) {
  struct Case {
    const char *name;
    u32 seed;
    bool pads, holds;
  } cases[] = {
      {"every device", 12345, false, true},
      {"with pad exchanges", 777, true, true},
      {"without handlers or card holds", 4242, true, false},
  };
  every_port = true;
  for (const Case &c : cases) {
    seed = c.seed;
    pads = c.pads;
    holds = c.holds;
    const std::vector<Seen> full = run(0, kClocks, 0);
    const u64 full_measured = s_cd_measured;
    const std::vector<u64> full_raises = s_raised_at;
    const std::vector<Seen> kept = run(1, kClocks, 1);
    expect_same_reads(kept, full, full_raises, c.name);
    EXPECT_LT(s_cd_measured * 2, full_measured) << c.name << ": the drive, only counting, was measured far less";
  }
}

// Each port the game's waits poll, polled alone among the script's device
// events (pad exchanges with their byte events, a root counter crossing its
// target, blanks, drive commands and sectors, SPU and sector transfers
// ending, handlers and card holds): each read, with the kept event and the
// narrow catch-up, sees what catching up and measuring every device at
// every access gave, with the same cycles, deadlines, I_STAT and blanks.
TEST_F(DeviceCatchUp, EachPortAWaitPollsSeesWhatCatchingUpEveryDeviceGave) {
  struct Case {
    const char *name;
    u32 port;
    unsigned width;
  } cases[] = {
      {"SIO_STAT", 0x1F801044u, 2}, {"SIO_DATA", 0x1F801040u, 1}, {"I_STAT", 0x1F801070u, 4},
      {"timer 1 count", 0x1F801110u, 2}, {"GPUSTAT", 0x1F801814u, 4}, {"drive status", 0x1F801800u, 1},
  };
  pads = true;
  for (const Case &c : cases) {
    wait_port = c.port;
    wait_width = c.width;
    const std::vector<Seen> full = run(0, kClocks, 0);
    const std::vector<u64> full_raises = s_raised_at;
    const std::vector<Seen> kept = run(1, kClocks, 1);
    ASSERT_EQ(kept.size(), full.size()) << c.name;
    u32 polls = 0, lines = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
      ASSERT_EQ(kept[i], full[i]) << c.name << ", read " << i;
      polls += kept[i].addr == c.port;
      lines |= kept[i].i_stat;
    }
    EXPECT_EQ(s_raised_at, full_raises) << c.name;
    EXPECT_GT(polls, 2000u) << c.name;
    EXPECT_EQ(lines & 0x2DDu, 0x2DDu) << c.name << std::hex << " " << lines;
    EXPECT_GE(kept.back().vblanks, 8u) << c.name;
  }
}

// Where the interrupt clock's advance ends the steady step, it alone serves
// the scheduled events there: over scripts with pad exchanges, handlers,
// card holds, every port class and busy waits on a root counter, GPUSTAT
// and I_STAT, each read sees what catching up, measuring and serving at
// every access gave, with the same cycles, deadlines, I_STAT and blanks.
TEST_F(DeviceCatchUp, AStepEndingWithTheInterruptClockSeesWhatServingAfterItGave) {
  struct Case {
    const char *name;
    u32 seed;
    bool pads, holds, every_port;
    u32 wait_port;
    unsigned wait_width;
  } cases[] = {
      {"every device", 12345, false, true, false, 0, 4},
      {"pad exchanges and every port", 777, true, true, true, 0, 4},
      {"without handlers or card holds", 4242, true, false, false, 0, 4},
      {"a wait on timer 1", 31337, true, true, false, 0x1F801110u, 2},
      {"a wait on GPUSTAT", 12345, true, true, false, 0x1F801814u, 4},
      {"a wait on I_STAT", 777, true, true, false, 0x1F801070u, 4},
  };
  for (const Case &c : cases) {
    seed = c.seed;
    pads = c.pads;
    holds = c.holds;
    every_port = c.every_port;
    wait_port = c.wait_port;
    wait_width = c.wait_width;
    serving_reads = 0;
    const std::vector<Seen> full = run(0, kClocks, 0);
    EXPECT_EQ(serving_reads, 0u) << c.name << ": the measured road keeps no steady step";
    const std::vector<u64> full_raises = s_raised_at;
    const std::vector<Seen> served = run(1, kServing, 1);
    expect_same_reads(served, full, full_raises, c.name);
    EXPECT_GT(serving_reads, 1000u) << c.name << ": reads whose step the interrupt clock ended";
  }
}

// Stepping one cycle at a time the deadline is the next cycle all through a
// hold; stepped over, it is not while a handler holds the blank: the
// deadlines differ, nothing the devices do.
std::vector<Seen> without_deadlines(std::vector<Seen> seen) {
  for (Seen &s : seen) s.deadline = 0;
  return seen;
}

TEST_F(DeviceCatchUp, AHeldBlankIsSteppedOverAsSteppingEveryCycleOfTheHoldWould) {
  const std::vector<Seen> stepwise = without_deadlines(run(0, kStepwise));
  const u64 stepwise_steps = s_vblank_steps;
  const std::vector<u64> stepwise_raises = s_raised_at;
  const std::vector<Seen> kept = without_deadlines(run(1));
  ASSERT_EQ(kept.size(), stepwise.size());
  for (size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i], stepwise[i]) << "read " << i;
  EXPECT_EQ(s_raised_at, stepwise_raises) << "the blanks were raised at the same cycles";

  // The blank was held by handlers and by moving card exchanges, and
  // exchanges stalled past the hold.
  EXPECT_GT(held_in_handler, 20u);
  EXPECT_GT(held_by_card, 20u);
  EXPECT_EQ(card_stalls, 2u);
  EXPECT_LT(s_vblank_steps * 100, stepwise_steps) << "the holds are not stepped cycle by cycle";
}

// The catch-up at a port read, whichever road it takes (the kept event's
// steady step, the one busy device alone, every device), against stepping
// every device one cycle at a time through every charge: over scripts with
// pad exchanges, handlers, every port class and busy waits on a root
// counter, I_STAT and the SIO, each read sees the same device timing,
// I_STAT and cycle, and the blanks come at the same cycles. Card holds stay
// out: there the one-cycle road raises a held blank tens of cycles later
// than the catch-up does; the test above compares the holds with a stepped
// clock of their own.
TEST_F(DeviceCatchUp, EveryPortReadSeesWhatSteppingEveryCycleGave) {
  struct Case {
    const char *name;
    u32 seed;
    bool pads, every_port;
    u32 wait_port;
    unsigned wait_width;
  } cases[] = {
      {"every device", 12345, false, false, 0, 4},
      {"pad exchanges and every port", 777, true, true, 0, 4},
      {"a wait on timer 2", 4242, true, false, 0x1F801120u, 2},
      {"a wait on I_STAT", 31337, true, false, 0x1F801070u, 4},
      {"a wait on SIO_STAT", 2027, true, false, 0x1F801044u, 2},
  };
  for (const Case &c : cases) {
    seed = c.seed;
    pads = c.pads;
    every_port = c.every_port;
    wait_port = c.wait_port;
    wait_width = c.wait_width;
    holds = false;
    psx_event_step_conservative_set(1);
    const std::vector<Seen> stepped = without_deadlines(run(1));
    psx_event_step_conservative_set(0);
    const std::vector<u64> stepped_raises = s_raised_at;
    const std::vector<Seen> caught_up = without_deadlines(run(1));
    expect_same_reads(caught_up, stepped, stepped_raises, c.name);
  }
}

// While the drive reads, the catch-up's steady and narrow steps count the
// read down alone between the drive's events: over scripts of long reads at
// either speed with their sector interrupts, seeks, sector transfers by DMA,
// pad exchanges and busy waits on other ports, each read sees what stepping
// every device one cycle at a time gave, and what catching up and measuring
// every device at every access gave.
TEST_F(DeviceCatchUp, ADriveReadCountedDownBetweenItsEventsSeesWhatSteppingEveryCycleGave) {
  struct Case {
    const char *name;
    u32 seed;
    bool pads, mixed_waits, every_port;
    u32 wait_port;
    unsigned wait_width;
  } cases[] = {
      {"long reads", 12345, false, false, false, 0, 4},
      {"long reads, pad exchanges and waits on sector transfers", 777, true, true, false, 0, 4},
      {"long reads and every port", 4242, true, false, true, 0, 4},
      {"long reads and a wait on the drive's status", 31337, true, false, false, 0x1F801800u, 1},
      {"long reads and a wait on I_STAT", 2027, false, true, false, 0x1F801070u, 4},
  };
  long_reads = true;
  holds = false;
  for (const Case &c : cases) {
    seed = c.seed;
    pads = c.pads;
    mixed_waits = c.mixed_waits;
    every_port = c.every_port;
    wait_port = c.wait_port;
    wait_width = c.wait_width;
    psx_event_step_conservative_set(1);
    const std::vector<Seen> stepped = without_deadlines(run(1));
    psx_event_step_conservative_set(0);
    const std::vector<u64> stepped_raises = s_raised_at;
    const std::vector<Seen> measured = run(0, kClocks, 0);
    EXPECT_EQ(s_cd_counts, 0u) << c.name << ": the measured road advances the drive in full";
    const std::vector<u64> measured_raises = s_raised_at;
    const std::vector<Seen> counted = run(1);
    expect_same_reads(without_deadlines(counted), stepped, stepped_raises, c.name);
    expect_same_reads(counted, measured, measured_raises, c.name);
    EXPECT_GT(s_cd_read_counts, 2000u) << c.name << ": steps that counted a read down";
    u32 sector_irqs = 0;
    for (const Seen &s : counted) sector_irqs += s.cd_irq_flag == 1;
    EXPECT_GT(sector_irqs, 50u) << c.name << ": reads that saw a sector's interrupt";
  }
}

} // namespace
