// Scripted device registers for translated-code tests: each read answers
// from its register's script (the last value repeating), a register may
// instead echo its last write, and every access is logged in order. CD
// ports are scripted per (port, index) with the index the guest selected.
#pragma once

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "core/types/types.h"

#include <map>
#include <ostream>
#include <utility>
#include <vector>

namespace psx_test {

// One device access. CD ports carry the index selected when it happened.
struct PortIo {
  char kind; // 'r' or 'w'
  u32 address, index, value;
  bool operator==(const PortIo &) const = default;
};
inline std::ostream &operator<<(std::ostream &os, const PortIo &io) {
  return os << io.kind << std::hex << "[0x" << io.address << "/" << io.index << "]=0x" << io.value << std::dec;
}

class ScriptedPorts {
 public:
  static constexpr u32 kCdIndexPort = 0x1F801800u;

  static void install() {
    s_devices = *g_mmio_devices;
    s_devices.cdrom_read = cd_read_port;
    s_devices.cdrom_write = cd_write_port;
    s_devices.dma_read = [](u32 p) { return read_of(p, 0); };
    s_devices.dma_write = write_of;
    s_devices.dma_write_masked = [](u32 p, u32 v, u32) { write_of(p, v); };
    s_devices.spu_read = [](u32 p) { return read_of(p, 0); };
    s_devices.spu_write = write_of;
    mmio_devices_install(&s_devices);
    s_scripts.clear();
    s_echoes.clear();
    rewind();
  }
  static void script(u32 address, u32 index, std::vector<u32> values) {
    s_scripts[{address, index}] = {std::move(values), 0};
  }
  // Reads of `address` answer its last write, `initial` before any.
  static void echo(u32 address, u32 initial) {
    s_echoes[address] = {initial, initial};
  }
  // Every mode starts from the scripts' first values and an empty log.
  static void rewind() {
    for (auto &s : s_scripts) s.second.at = 0;
    for (auto &e : s_echoes) e.second.value = e.second.initial;
    s_log.clear();
    s_index = 0;
  }
  static const std::vector<PortIo> &log() { return s_log; }
  static std::vector<PortIo> writes() { return of_kind('w', 0, false); }
  // The accesses of one kind to one register, in order.
  static std::vector<PortIo> accesses(char kind, u32 address) { return of_kind(kind, address, true); }
  static u32 index() { return s_index; }
  static void select(u32 index) { s_index = index & 3u; }

 private:
  struct Script {
    std::vector<u32> values;
    size_t at;
  };
  struct Echo {
    u32 initial, value;
  };
  static std::vector<PortIo> of_kind(char kind, u32 address, bool one_register) {
    std::vector<PortIo> out;
    for (const PortIo &io : s_log)
      if (io.kind == kind && (!one_register || io.address == address)) out.push_back(io);
    return out;
  }
  static u32 read_of(u32 address, u32 index) {
    s_log.push_back({'r', address, index, 0});
    if (auto e = s_echoes.find(address); e != s_echoes.end()) return e->second.value;
    auto it = s_scripts.find({address, index});
    if (it == s_scripts.end() || it->second.values.empty()) return 0;
    Script &s = it->second;
    const u32 v = s.values[s.at];
    if (s.at + 1 < s.values.size()) ++s.at;
    return v;
  }
  static void write_of(u32 address, u32 v) {
    s_log.push_back({'w', address, 0, v});
    if (auto e = s_echoes.find(address); e != s_echoes.end()) e->second.value = v;
  }
  static u32 cd_read_port(u32 p) { return read_of(p, s_index) & 0xFFu; }
  static void cd_write_port(u32 p, u32 v) {
    s_log.push_back({'w', p, s_index, v & 0xFFu});
    if (p == kCdIndexPort) s_index = v & 3u;
  }
  static inline MmioDevices s_devices{};
  static inline std::map<std::pair<u32, u32>, Script> s_scripts;
  static inline std::map<u32, Echo> s_echoes;
  static inline std::vector<PortIo> s_log;
  static inline u32 s_index = 0;
};

} // namespace psx_test
