// Fixture devices behind the I/O port decode: every call is logged, reads
// answer from a register map, and the memory-card hold can be switched on.
#pragma once

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"

#include <map>
#include <string>
#include <vector>

namespace core_test {

struct DeviceCall {
  std::string fn;
  u32 P;
  u32 v;
  u32 mask;
  bool operator==(const DeviceCall &) const = default;
};

std::ostream &operator<<(std::ostream &os, const DeviceCall &c);

struct FakeDevices {
  static std::vector<DeviceCall> calls;
  // Read values by function name and address; absent reads give 0.
  static std::map<std::pair<std::string, u32>, u32> regs;
  static int hold_imask_bit7;
  // Lines that the next sio_tick raises into I_STAT.
  static u32 sio_tick_raises;

  static void install();
  static void uninstall();
  static void reset();
};

} // namespace core_test
