// A scripted SIO0 for the game's controller driver: per byte sent, the
// device on the selected port answers and acknowledges at an I_STAT read
// it names (or never), may hold its acknowledge line low for some status
// reads, and the interrupt request can be made to stick. Root counter 2
// runs on the guest's cycles, so the driver's time-outs run out.
#pragma once

#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/bus/mmio_devices.h"
#include "core/bus/timers.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "tests/support/guest_harness.h"
#include "tests/support/test_env.h"

#include <functional>
#include <string>
#include <vector>

namespace pad_test {

struct PadReply {
  u8 answer = 0xFF;
  u32 ack_at_read = 0;    // the I_STAT read after the byte that sees bit 7; 0: none
  u32 line_low_reads = 0; // status reads with bit 7 set once the pulse came
};
// The device on a port: its reply to byte `index` of the selection.
using PadDevice = std::function<PadReply(u32 index, u8 sent)>;

// A controller answering 0x01, a command, 0x00 with `id`, 0x5A and the
// data bytes, acknowledging each byte but the last at the first I_STAT read.
inline PadDevice pad_controller(u8 id, std::vector<u8> data, u8 marker = 0x5A) {
  return [id, data, marker](u32 index, u8 sent) -> PadReply {
    if (index == 0) return sent == 0x01 ? PadReply{0xFF, 1} : PadReply{};
    if (index == 1) return {id, 1};
    if (index == 2) return {marker, data.empty() ? 0u : 1u};
    const u32 k = index - 3;
    if (k >= data.size()) return {};
    return {data[k], k + 1 < data.size() ? 1u : 0u};
  };
}

struct PadEvent {
  enum Kind { control, mode, baud, sent };
  Kind kind;
  u32 value;
  bool operator==(const PadEvent &) const = default;
};

class PadSio {
 public:
  void install() {
    mmio_devices_install(nullptr);
    s_table = *g_mmio_devices;
    s_table.sio_read = on_read;
    s_table.sio_write = on_write;
    s_table.sio_tick = on_tick;
    s_active = this;
    mmio_devices_install(&s_table);
    psx_device_clocks_install(kClocks, 1);
    timers_init();
    reset();
  }
  void uninstall() {
    mmio_devices_install(nullptr);
    timers_init();
    s_active = nullptr;
  }
  void reset() {
    log_.clear();
    control_ = 0;
    index_ = 0;
    answer_ = 0xFF;
    received_ = false;
    pending_ = {};
    line_low_ = 0;
    tx_busy_ = 0;
    irq_ = false;
    g_i_stat &= ~0x80u;
  }
  void plug(int port, PadDevice device) { devices_[port & 1] = std::move(device); }
  // The interrupt request stands at the start; stuck: an acknowledge does
  // not clear it.
  void interrupt_request(bool standing, bool stuck) {
    irq_ = standing;
    stuck_ = stuck;
  }
  // The controller holds its acknowledge line low for this many status reads.
  void hold_line(u32 reads) { line_low_ = reads; }
  // The transmitter shows not ready (status bit 0 clear) for this many
  // status reads.
  void transmitter_busy(u32 reads) { tx_busy_ = reads; }
  void clear_log() { log_.clear(); }
  const std::vector<PadEvent> &log() const { return log_; }
  std::vector<u32> sent() const {
    std::vector<u32> out;
    for (const PadEvent &e : log_)
      if (e.kind == PadEvent::sent) out.push_back(e.value);
    return out;
  }

 private:
  static u32 on_read(u32 address) {
    PadSio &d = *s_active;
    switch (address & 0x1FFFFFFEu) {
    case 0x1F801040u: d.received_ = false; return d.answer_;
    case 0x1F801044u: {
      u32 status = (d.tx_busy_ ? 0x0004u : 0x0005u) | (d.received_ ? 0x0002u : 0u) | (d.irq_ ? 0x0200u : 0u);
      if (d.tx_busy_) --d.tx_busy_;
      if (d.line_low_) {
        status |= 0x0080u;
        --d.line_low_;
      }
      return status;
    }
    case 0x1F80104Au: return d.control_;
    default: return 0;
    }
  }
  static void on_write(u32 address, u32 value) {
    PadSio &d = *s_active;
    switch (address & 0x1FFFFFFEu) {
    case 0x1F801040u: d.send((u8)value); break;
    case 0x1F801048u: d.log_.push_back({PadEvent::mode, value & 0xFFFFu}); break;
    case 0x1F80104Au: d.write_control((u16)value); break;
    case 0x1F80104Eu: d.log_.push_back({PadEvent::baud, value & 0xFFFFu}); break;
    default: break;
    }
  }
  static void on_tick(int) {
    PadSio &d = *s_active;
    if (d.pending_.ack_at_read == 0 || ++d.reads_ != d.pending_.ack_at_read) return;
    g_i_stat |= 0x80u;
    d.irq_ = true;
    d.line_low_ = d.pending_.line_low_reads;
    d.pending_ = {};
  }
  void write_control(u16 value) {
    log_.push_back({PadEvent::control, value});
    if ((value & 0x40u) || ((value ^ control_) & 0x2002u)) {
      index_ = 0;
      pending_ = {};
    }
    if ((value & 0x10u) && !stuck_) irq_ = false;
    control_ = value & (u16) ~0x50u;
  }
  void send(u8 byte) {
    log_.push_back({PadEvent::sent, byte});
    const int port = control_ & 0x2000u ? 1 : 0;
    const bool listening = (control_ & 3u) == 3u && devices_[port];
    pending_ = listening ? devices_[port](index_, byte) : PadReply{};
    ++index_;
    answer_ = pending_.answer;
    received_ = true;
    reads_ = 0;
  }
  // The counters catch up at each device access; no event of theirs is due.
  static u32 timer_distance() { return 0xFFFFFFFFu; }
  static constexpr PsxDeviceClock kClocks[] = {{timer_distance, timers_advance, nullptr}};
  static inline PadSio *s_active = nullptr;
  static inline MmioDevices s_table{};

  PadDevice devices_[2];
  std::vector<PadEvent> log_;
  u16 control_ = 0;
  u32 index_ = 0, reads_ = 0, line_low_ = 0, tx_busy_ = 0;
  u8 answer_ = 0xFF;
  bool received_ = false, irq_ = false, stuck_ = false;
  PadReply pending_{};
};

inline PadEvent control(u32 v) { return {PadEvent::control, v}; }
inline PadEvent mode(u32 v) { return {PadEvent::mode, v}; }
inline PadEvent baud(u32 v) { return {PadEvent::baud, v}; }
inline PadEvent sent(u32 v) { return {PadEvent::sent, v}; }

// The harness with the driver's pointer words, the scripted port and the
// listings of the driver's files.
class GamePadDriverTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    port_.install();
    put_word(guest_pad_interrupt_status_pointer, 0x1F801070u);
    put_word(guest_pad_sio_pointer, 0x1F801040u);
    put_word(guest_pad_sio_data_pointer, 0x1F801040u);
    put_word(guest_pad_sio_release_pointer, 0x1F801040u);
    for (u32 p = 0; p < 2; ++p) {
      const u32 rec = record(p);
      put_word(rec + PADREC_RECEIVE_AREA, guest_pad_receive_areas + PAD_AREA_BYTES * p);
      put_word(rec + PADREC_SEND_LOG, guest_pad_send_logs + PAD_AREA_BYTES * p);
      put_word(rec + PADREC_PRIMARY_RECORD, rec);
    }
    // In address order: each listing's padding to a 16-byte end gives way
    // to the next one.
    load_listing(PSX_LISTING("pad_port_queries.s"), 0x8012965Cu);
    load_listing(PSX_LISTING("pad_vblank.s"), 0x80129C24u);
    load_listing(PSX_LISTING("pad_install.s"), 0x80129E38u);
    load_listing(PSX_LISTING("pad_frame_start.s"), 0x80129F48u);
    load_listing(PSX_LISTING("pad_step_runner.s"), 0x8012A27Cu);
    load_listing(PSX_LISTING("pad_byte_first.s"), 0x8012A344u);
    load_listing(PSX_LISTING("pad_byte_header.s"), 0x8012A51Cu);
    load_listing(PSX_LISTING("pad_handshake.s"), 0x8012A754u);
    load_listing(PSX_LISTING("pad_requests.s"), 0x8012A80Cu);
    load_listing(PSX_LISTING("pad_detection_reply.s"), 0x8012A8ACu);
    load_listing(PSX_LISTING("pad_table_size.s"), 0x8012A9F8u);
    load_listing(PSX_LISTING("pad_capability_query.s"), 0x8012AA30u);
    load_listing(PSX_LISTING("pad_config_requests.s"), 0x8012AE20u);
    load_listing(PSX_LISTING("pad_queue.s"), 0x8012B0B8u);
    load_listing(PSX_LISTING("pad_steps.s"), 0x8012B16Cu);
    load_listing(PSX_LISTING("pad_data_phase.s"), 0x8012B3D8u);
    load_listing(PSX_LISTING("pad_setup.s"), 0x8012B75Cu);
    load_listing(PSX_LISTING("pad_end_port.s"), 0x8012B924u);
    load_listing(PSX_LISTING("pad_send_byte.s"), 0x8012BA18u);
    load_listing(PSX_LISTING("pad_output_enable.s"), 0x8012BAE4u);
    load_listing(PSX_LISTING("pad_lookups.s"), 0x8012BD60u);
    load_listing(PSX_LISTING("pad_config_states.s"), 0x8012BE00u);
    load_listing(PSX_LISTING("pad_timeout.s"), 0x8012C25Cu);
  }
  void TearDown() override {
    port_.uninstall();
    GuestHarness::TearDown();
  }
  static u32 record(u32 port) { return guest_pad_port_records + PADREC_BYTES * port; }
  u32 byte(u32 a) { return cpu.read_byte(a) & 0xFFu; }
  std::vector<u32> bytes(u32 a, u32 n) {
    std::vector<u32> out;
    for (u32 i = 0; i < n; ++i) out.push_back(byte(a + i));
    return out;
  }
  // Counter 2 on the system clock divided by 8, from 0.
  void start_counter() { put_half(0x1F801124u, 0x200u); }
  u32 count() { return half(0x1F801120u); }
  PadSio port_;
};

} // namespace pad_test
