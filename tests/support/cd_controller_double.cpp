/*
 * Stands in for the CD-ROM controller and the DMA registers behind the bus, answers commands from
 * a script and logs the accesses. Installed callbacks find the one live object through a static
 * pointer. A command write loads its scripted answers into a queue; each is delivered with its
 * flags and response, and the next waits until the flags are acknowledged. DMA registers merely
 * store what is written, and no transfer takes place.
 */
#include "tests/support/cd_controller_double.h"

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "core/irq/irq.h"

#include <gtest/gtest.h>

namespace psx_test {

// The device table holds plain functions that carry no object, so they reach the double through
// this pointer.
CdControllerDouble *CdControllerDouble::s_active = nullptr;

namespace {

u32 reads_zero(u32) { return 0; }
void ignores(u32, u32) {}
void no_tick(int) {}
int no_hold() { return 0; }
void no_handoff(u32, u32) {}
u32 gpu_reads_zero() { return 0; }
void ignores_word(u32) {}

constexpr u32 kIndex = 0x1F801800u, kCommand = 0x1F801801u, kParameter = 0x1F801802u, kFlags = 0x1F801803u;
constexpr u8 kFifoRoom = 0x10;

} // namespace

CdControllerDouble::CdControllerDouble() {
  EXPECT_EQ(s_active, nullptr) << "one controller double at a time";
  s_active = this;
  // Static because the table is installed by address and has to stay valid beyond this
  // constructor.
  static const MmioDevices s_devices = {
      .sio_read = reads_zero,
      .sio_write = ignores,
      .sio_tick = no_tick,
      .sio_card_should_hold_imask_bit7 = no_hold,
      .sio_card_handoff_on_imask = no_handoff,
      .dma_read = dma_read,
      .dma_write = dma_write,
      .dma_write_masked = dma_write_masked,
      .cdrom_read = read,
      .cdrom_write = write,
      .mdec_read = reads_zero,
      .mdec_write = ignores,
      .spu_read = reads_zero,
      .spu_write = ignores,
      .gpu_read_gpuread = gpu_reads_zero,
      .gpu_read_gpustat = gpu_reads_zero,
      .gpu_write_gp0 = ignores_word,
      .gpu_write_gp1 = ignores_word,
      .gpu_set_gp0_source = ignores_word,
      .debug_port_write = ignores_word,
      .debug_stop_write = ignores_word,
      .exp2_read = reads_zero,
      .exp2_write = ignores,
  };
  mmio_devices_install(&s_devices);
  restart();
}

CdControllerDouble::~CdControllerDouble() {
  // The callbacks go first: they use s_active without a check, so it may only be cleared once none
  // of them can be called.
  mmio_devices_install(nullptr);
  s_active = nullptr;
}

// Clears the state and the logs but keeps the script: answers_, presets_ and room_ stay, and the
// DMA registers return to their presets.
void CdControllerDouble::restart() {
  dma_ = presets_;
  index_ = enable_ = flags_ = 0;
  parameters_.clear();
  queue_.clear();
  response_.clear();
  response_at_ = 0;
  accesses_.clear();
  commands_.clear();
  dma_stores_.clear();
}

std::vector<CdPortAccess> CdControllerDouble::writes() const {
  std::vector<CdPortAccess> out;
  for (const CdPortAccess &a : accesses_)
    if (a.write) out.push_back(a);
  return out;
}

u32 CdControllerDouble::dma(u32 address) const {
  const auto it = dma_.find(address);
  return it == dma_.end() ? 0 : it->second;
}

// ---- the ports ------------------------------------------------------------------

u32 CdControllerDouble::read(u32 port) { return s_active->port_read(port); }
void CdControllerDouble::write(u32 port, u32 value) { s_active->port_write(port, (u8)value); }

// Reading the command port takes one response byte at a time, whatever the index, and gives 0 past
// the end. Flags show only at index 1. With index 1 and room, the index port reads 0x11.
u8 CdControllerDouble::port_read(u32 port) {
  u8 v = 0;
  if (port == kIndex)
    v = (u8)(index_ | (room_ ? kFifoRoom : 0));
  else if (port == kCommand)
    v = response_at_ < response_.size() ? response_[response_at_++] : 0;
  else if (port == kFlags && index_ == 1)
    v = flags_;
  accesses_.push_back({false, port, index_, v});
  return v;
}

void CdControllerDouble::port_write(u32 port, u8 value) {
  // Logged before it takes effect, so a write that switches the index from 0 to 1 is recorded
  // under index 0.
  accesses_.push_back({true, port, index_, value});
  if (port == kIndex) {
    index_ = value & 3u;
  } else if (port == kCommand && index_ == 0) {
    start(value);
  } else if (port == kParameter && index_ == 0) {
    parameters_.push_back(value);
  } else if (port == kParameter && index_ == 1) {
    // Enabling raises an interrupt only if none was active before. With flags 3, changing the mask
    // from 0 to 0x1F raises one; writing 0x1F again does not.
    const bool was = flags_ & enable_ & 7u;
    enable_ = value & 0x1Fu;
    if (!was) raise_if_enabled();
  } else if (port == kFlags && index_ == 1) {
    clear_flags(value);
  }
}

void CdControllerDouble::start(u8 command) {
  commands_.push_back({command, parameters_});
  parameters_.clear();
  const auto it = answers_.find(command);
  // A copy, so the same command gets its full list of answers each time. An unscripted command
  // gets an empty queue and no interrupt.
  queue_ = it == answers_.end() ? std::vector<CdIrq>{} : it->second;
  flags_ = 0;
  next_irq();
}

// Delivers an answer outside the script. The queue is left alone and goes on once these flags are
// cleared.
void CdControllerDouble::raise(u8 flags, std::vector<u8> response) {
  flags_ = flags & 0x1Fu;
  response_ = std::move(response);
  response_at_ = 0;
  raise_if_enabled();
}

void CdControllerDouble::next_irq() {
  if (queue_.empty()) return;
  flags_ = queue_.front().type;
  response_ = queue_.front().response;
  response_at_ = 0;
  queue_.erase(queue_.begin());
  raise_if_enabled();
}

void CdControllerDouble::clear_flags(u8 bits) {
  const u8 before = flags_ & 7u;
  flags_ &= (u8)~bits;
  // Only the step from pending to fully cleared brings the next answer. With flags 3, writing 1
  // leaves 2 and nothing follows; writing 7 clears them and the next one comes.
  if (before && !(flags_ & 7u)) next_irq();
}

void CdControllerDouble::raise_if_enabled() {
  if (flags_ & enable_ & 7u) psx_irq_raise(2, 0);
}

// ---- DMA ------------------------------------------------------------------------

u32 CdControllerDouble::dma_read(u32 address) { return s_active->dma(address); }

void CdControllerDouble::dma_write(u32 address, u32 value) {
  s_active->dma_[address] = value;
  s_active->dma_stores_.push_back({address, value});
}

void CdControllerDouble::dma_write_masked(u32 address, u32 value, u32 mask) {
  // The log gets the merged word, not the raw value: 0x11223344 with value 0xAABB and mask 0xFFFF
  // is recorded as 0x1122AABB.
  dma_write(address, (s_active->dma(address) & ~mask) | (value & mask));
}

std::vector<Access> dma_and_memory_control(const std::vector<Access> &stores) {
  std::vector<Access> out;
  for (const Access &a : stores) {
    // Drops the segment bits, so 0xBF801080 counts as 0x1F801080. Below, an address under a range
    // wraps to a huge unsigned number, so one comparison checks both ends.
    const u32 p = a.address & 0x1FFFFFFFu;
    if (p - 0x1F801000u < 0x40u || p - 0x1F801080u < 0x80u) out.push_back(a);
  }
  return out;
}

} // namespace psx_test
