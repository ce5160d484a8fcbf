// A scripted SIO0 port for tests of the guest's controller driver: per byte
// sent, the device on the selected port gives an answer and an acknowledge
// pulse or none, and the port logs what the guest did in order. I_STAT reads
// reach it through the port table's tick, which the core calls at each one;
// a pulse shows as I_STAT bit 7 at the read the device names.
#pragma once

#include "core/types/types.h"

#include <functional>
#include <vector>

namespace psx_test {

// A device's reply to one byte.
struct SioReply {
  u8 answer = 0xFF;
  // The I_STAT read after the byte at which the pulse shows (1: the first);
  // 0: no pulse.
  u32 ack_at_read = 0;
  // The answer arrives only once the pulse has been seen.
  bool answer_after_ack = false;
  // Status reads that still show no byte received once the answer is there.
  u32 answer_hold = 0;
};

// The device on a port: its reply to byte `index` of the current selection.
using SioDevice = std::function<SioReply(u32 index, u8 sent)>;

// Nothing on the port: 0xFF and no pulse for every byte.
SioDevice sio_no_device();
// A controller answering the poll 0x01, 0x42, 0x00 with its type byte, 0x5A
// and the data bytes, each acknowledged but the last. The type's low nibble
// gives its half-words (0: 16); `data` holds that many bytes: 0x41 digital,
// 0x73 analog, 0x23 the third kind.
SioDevice sio_controller(u8 type, std::vector<u8> data);
// These replies in order, then no device.
SioDevice sio_script(std::vector<SioReply> replies);

struct SioEvent {
  enum Kind { control, mode, baud, sent, received, istat_reads, note };
  Kind kind;
  u32 value; // for istat_reads: how many reads in a row
  bool operator==(const SioEvent &) const = default;
};

class Sio0Double {
 public:
  // In place of the machine's SIO0, the other ports inert; reset.
  void install();
  // The inert ports again.
  void uninstall();
  // What a case starts from: the log empty, no selection, I_STAT bit 7
  // clear. The devices stay plugged.
  void reset();
  void plug(int port, SioDevice device);
  // A marker of the test's own in the log (a busy-wait's count, say).
  void note(u32 value);
  // Status reads after transmit is switched on that show the port not yet
  // ready to send (0: none); kept over resets.
  void hold_transmit_ready(u32 reads) { transmit_hold_ = reads; }

  const std::vector<SioEvent> &log() const { return log_; }
  // The bytes sent to a port since the reset, and the I_STAT reads that
  // followed each until its pulse (all of them when none came).
  const std::vector<u8> &sent(int port) const { return sent_[port & 1]; }
  const std::vector<u32> &reads_after(int port) const { return reads_[port & 1]; }

 private:
  static u32 on_read(u32 address);
  static void on_write(u32 address, u32 value);
  static void on_tick(int cycles);
  void write_control(u16 value);
  void send(u8 byte);
  void istat_read();
  u32 status();
  void record(SioEvent::Kind kind, u32 value);

  SioDevice devices_[2];
  std::vector<SioEvent> log_;
  std::vector<u8> sent_[2];
  std::vector<u32> reads_[2];
  u16 control_ = 0;
  u32 index_ = 0;      // bytes sent in this selection
  u8 answer_ = 0xFF;
  bool received_ = false;
  u32 answer_hold_ = 0;   // status reads left that hide the received answer
  u32 transmit_hold_ = 0;
  u32 transmit_wait_ = 0; // status reads left before the port may send
  SioReply pending_{}; // the last byte's reply while its pulse is due
  u32 reads_since_ = 0;
  bool counting_ = false; // the last byte's I_STAT reads still count
  int count_port_ = 0;
};

} // namespace psx_test
