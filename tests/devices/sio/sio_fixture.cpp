/*
 * Starts each case with the clock and interrupt registers at zero, and moves exchanges byte by
 * byte: 1088 cycles shift a byte, 170 more bring an acknowledged byte's interrupt.
 */
#include "tests/devices/sio/sio_fixture.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "devices/machine/machine.h"

namespace sio_test {

void SioTest::SetUp() {
  machine_wiring_install();
  psx_cycle_count = 0;
  g_i_stat = 0;
  g_i_mask = 0;
  // sio_init keeps this flag, so a case that set it would affect the next.
  sio_set_legacy_cfg(0);
  sio_init();
}

Reply SioTest::exchange(const std::vector<u8> &bytes, u32 ctrl_bits) {
  Reply r;
  ctrl(0);
  ctrl(ctrl_bits);
  for (u8 b : bytes) {
    send(b);
    advance(1088);
    int ack = (status() & 0x80u) != 0;
    r.rx.push_back((u8)data());
    r.ack.push_back(ack);
    if (ack) {
      advance(170);
      ctrl(ctrl_bits | 0x10u);
      g_i_stat &= ~0x80u;
    }
  }
  ctrl(0);
  return r;
}

} // namespace sio_test
