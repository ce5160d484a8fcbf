/*
 * Plays the controller port's registers for a test. Static handlers pass each access to the active
 * double, which logs it and hands sent bytes to the plugged device. The reply sets the answer at
 * once, while its acknowledge, and an answer held back until then, wait for a number of I_STAT
 * reads instead of elapsed time. The handlers use s_active unchecked, so install() must come
 * before any port access.
 */
#include "tests/support/sio0_double.h"

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace psx_test {

namespace {

constexpr u32 kData = 0x1F801040u, kStatus = 0x1F801044u, kMode = 0x1F801048u, kControl = 0x1F80104Au,
              kBaud = 0x1F80104Eu;
constexpr u16 kTransmit = 0x0001, kSelect = 0x0002, kAcknowledge = 0x0010, kReset = 0x0040,
              kAckInterrupt = 0x1000, kPort1 = 0x2000;

// The device table takes plain functions, so they find their object here; one double is active at
// a time.
Sio0Double *s_active = nullptr;
MmioDevices s_ports;

} // namespace

SioDevice sio_no_device() {
  return [](u32, u8) { return SioReply{}; };
}

SioDevice sio_controller(u8 type, std::vector<u8> data) {
  return [type, data](u32 index, u8 sent) {
    if (index == 0) return sent == 0x01 ? SioReply{0xFF, 1} : SioReply{};
    if (index == 1) return SioReply{type, 1};
    // With two data bytes the exchange has five answers, indexes 0 to 4. The second value is 1 for
    // all but the last, and with no data this 0x5A is the last.
    if (index == 2) return SioReply{0x5A, data.empty() ? 0u : 1u};
    const u32 k = index - 3;
    if (k >= data.size()) return SioReply{};
    return SioReply{data[k], k + 1 < data.size() ? 1u : 0u};
  };
}

SioDevice sio_script(std::vector<SioReply> replies) {
  return [replies](u32 index, u8) { return index < replies.size() ? replies[index] : SioReply{}; };
}

void Sio0Double::install() {
  mmio_devices_install(nullptr);
  // Starting from a copy keeps the handlers of the other devices.
  s_ports = *g_mmio_devices;
  s_ports.sio_read = on_read;
  s_ports.sio_write = on_write;
  s_ports.sio_tick = on_tick;
  s_active = this;
  mmio_devices_install(&s_ports);
  reset();
}

void Sio0Double::uninstall() {
  mmio_devices_install(nullptr);
  s_active = nullptr;
}

// Clears the exchange, the logs and interrupt bit 7, but leaves the plugged devices in place.
void Sio0Double::reset() {
  log_.clear();
  for (int p = 0; p < 2; ++p) {
    sent_[p].clear();
    reads_[p].clear();
  }
  control_ = 0;
  index_ = 0;
  answer_ = 0xFF;
  received_ = false;
  answer_hold_ = 0;
  transmit_wait_ = 0;
  pending_ = {};
  counting_ = false;
  g_i_stat &= ~0x80u;
}

void Sio0Double::plug(int port, SioDevice device) { devices_[port & 1] = std::move(device); }

void Sio0Double::note(u32 value) { record(SioEvent::note, value); }

void Sio0Double::record(SioEvent::Kind kind, u32 value) {
  // A polling loop would flood the log, so consecutive reads share one event: three in a row give
  // a single entry with value 3.
  if (kind == SioEvent::istat_reads && !log_.empty() && log_.back().kind == kind) {
    ++log_.back().value;
    return;
  }
  log_.push_back({kind, value});
}

u32 Sio0Double::on_read(u32 address) {
  Sio0Double &d = *s_active;
  switch (address) {
  case kData:
    // Only the ready flag is dropped; a second read returns the same byte.
    d.received_ = false;
    d.record(SioEvent::received, d.answer_);
    return d.answer_;
  case kStatus: return d.status();
  case kControl: return d.control_;
  default: return 0;
  }
}

void Sio0Double::on_write(u32 address, u32 value) {
  Sio0Double &d = *s_active;
  switch (address) {
  case kData: d.send((u8)value); break;
  case kMode: d.record(SioEvent::mode, value & 0xFFFFu); break;
  case kControl: d.write_control((u16)value); break;
  case kBaud: d.record(SioEvent::baud, value & 0xFFFFu); break;
  default: break;
  }
}

// Reading has side effects, as each call uses up one step of a hold. With transmit_wait_ at 2, two
// reads lack bit 0 and the third has it. The answer's hold counts down only once the byte has been
// received.
u32 Sio0Double::status() {
  u32 s = 0x0004u;
  if (transmit_wait_ > 0)
    --transmit_wait_;
  else
    s |= 0x0001u;
  if (received_) {
    if (answer_hold_ > 0)
      --answer_hold_;
    else
      s |= 0x0002u;
  }
  return s;
}

// The core ticks the port at every I_STAT read, before it reads the register.
void Sio0Double::on_tick(int) { s_active->istat_read(); }

void Sio0Double::write_control(u16 value) {
  record(SioEvent::control, value);
  const bool was_selected = control_ & kSelect, selected = value & kSelect;
  // Only the rising edge starts the wait; writing the bit again while it is set does not.
  if ((value & kTransmit) && !(control_ & kTransmit)) transmit_wait_ = transmit_hold_;
  // A reset or a change of select starts a new exchange: the device sees index 0 next, and an
  // acknowledge still due is dropped.
  if ((value & kReset) || was_selected != selected) {
    index_ = 0;
    pending_ = {};
    counting_ = false;
  }
  // Acknowledge and reset act once; the register keeps the rest.
  control_ = value & (u16) ~(kAcknowledge | kReset);
}

void Sio0Double::send(u8 byte) {
  record(SioEvent::sent, byte);
  const int port = control_ & kPort1 ? 1 : 0;
  const bool listening = (control_ & kSelect) && (control_ & kTransmit) && devices_[port];
  const SioReply reply = listening ? devices_[port](index_, byte) : SioReply{};
  // Advances even when nobody listened, so the index counts bytes sent since the exchange began.
  ++index_;
  sent_[port].push_back(byte);
  // One counter per sent byte, kept in step with sent_; istat_read() raises the last one.
  reads_[port].push_back(0);
  answer_ = reply.answer;
  received_ = !reply.answer_after_ack;
  answer_hold_ = reply.answer_hold;
  pending_ = reply;
  reads_since_ = 0;
  counting_ = true;
  count_port_ = port;
}

void Sio0Double::istat_read() {
  record(SioEvent::istat_reads, 1);
  if (!counting_) return;
  ++reads_[count_port_].back();
  // With ack_at_read at 2, the first read passes and the second acknowledges. At 0 no acknowledge
  // comes, and reads go on being counted for this byte.
  if (pending_.ack_at_read == 0 || ++reads_since_ != pending_.ack_at_read) return;
  // Without the enable bit the exchange still completes and a late answer still arrives, just with
  // no interrupt.
  if (control_ & kAckInterrupt) g_i_stat |= 0x80u;
  received_ = received_ || pending_.answer_after_ack;
  pending_ = {};
  counting_ = false;
}

} // namespace psx_test
