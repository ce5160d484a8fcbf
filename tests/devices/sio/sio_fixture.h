// A freshly started SIO0 port driven as the guest drives it: control
// writes, data bytes, and guest time advanced by the catch-up scheduler.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "devices/sio/sio.h"
#include "devices/sio/pad.h"

namespace sio_test {

constexpr u32 kData = 0x1F801040u;
constexpr u32 kStat = 0x1F801044u;
constexpr u32 kMode = 0x1F801048u;
constexpr u32 kCtrl = 0x1F80104Au;
constexpr u32 kBaud = 0x1F80104Eu;

// Transmit enable, select, ACK interrupt enable.
constexpr u32 kSelect = 0x1003u;
constexpr u32 kPort2 = 0x2000u;

struct Reply {
  std::vector<u8> rx;
  std::vector<int> ack; // 1 where the device acknowledged the byte
};

class SioTest : public ::testing::Test {
protected:
  void SetUp() override;

  static u32 status() { return sio_read(kStat); }
  static u32 data() { return sio_read(kData); }
  static void ctrl(u32 v) { sio_write(kCtrl, v); }
  static void send(u8 byte) { sio_write(kData, byte); }
  static void advance(u32 cycles) { sio_advance(cycles); }

  // Deselect, select with `ctrl_bits`, then each byte shifted, read back and,
  // when acknowledged, its interrupt delivered and acknowledged as the
  // guest's driver does.
  static Reply exchange(const std::vector<u8> &bytes, u32 ctrl_bits = kSelect);
};

} // namespace sio_test
