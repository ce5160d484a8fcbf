// A scripted CD-ROM controller behind the I/O ports, for the kernel driver's
// tests: each command byte starts the interrupts the test gave it (first
// response, second response, error, data ready, data end, with their
// response bytes), raised one after the other as each is acknowledged; the
// status register shows whether the parameter FIFO has room. Every port
// access is logged in order. The DMA registers are plain words the test can
// preset, their stores logged too; every other device is inert.
#pragma once

#include "tests/support/guest_harness.h"

#include <map>
#include <vector>

namespace psx_test {

// Interrupt types as the flags register shows them.
enum CdIrqType : u8 { kCdDataReady = 1, kCdSecond = 2, kCdFirst = 3, kCdDataEnd = 4, kCdError = 5 };

struct CdIrq {
  u8 type;
  std::vector<u8> response; // the bytes the response register offers
};

struct CdPortAccess {
  bool write;
  u32 port;  // 0x1F801800-0x1F801803
  u8 index;  // the register index selected at the time
  u8 value;
  bool operator==(const CdPortAccess &) const = default;
};

struct CdCommand {
  u8 command;
  std::vector<u8> parameters; // queued before it, in order
  bool operator==(const CdCommand &) const = default;
};

class CdControllerDouble {
 public:
  // Installs the double for the machine's ports; the destructor puts the
  // inert devices back. One at a time.
  CdControllerDouble();
  ~CdControllerDouble();
  CdControllerDouble(const CdControllerDouble &) = delete;
  CdControllerDouble &operator=(const CdControllerDouble &) = delete;

  // What the controller answers `command` with. The first interrupt is
  // raised when the command is written, each next one when the one before
  // it is acknowledged (a write of its flag bits at index 1).
  void answer(u8 command, std::vector<CdIrq> irqs) { answers_[command] = std::move(irqs); }
  // An interrupt pending now, as if a command had raised it: the flags byte
  // as given (type bits 0-2 and bits 3-4) and its response bytes. What was
  // pending before is dropped; the answers of the last command stay queued.
  void raise(u8 flags, std::vector<u8> response);
  // Status bit 0x10: the parameter FIFO has room (it has by default).
  void set_fifo_room(bool room) { room_ = room; }
  // A DMA register's value until the code stores to it.
  void preset_dma(u32 address, u32 value) { presets_[address] = value; }

  // Back to the state after the presets, as at power-on: index 0, nothing
  // enabled or pending, every log empty. Run modes call it first.
  void restart();

  const std::vector<CdPortAccess> &accesses() const { return accesses_; }
  std::vector<CdPortAccess> writes() const;
  const std::vector<CdCommand> &commands() const { return commands_; }
  u32 dma(u32 address) const;
  // DMA register stores in order: (address, value); byte and half-word
  // stores give the merged word.
  const std::vector<std::pair<u32, u32>> &dma_stores() const { return dma_stores_; }
  u8 interrupt_enable() const { return enable_; }
  // The type of the interrupt pending now (0: none).
  u8 pending() const { return flags_ & 7u; }
  // The host side of a case that acknowledges the pending interrupt (no
  // port access is logged).
  void acknowledge() { clear_flags(0x1F); }

 private:
  static u32 read(u32 port);
  static void write(u32 port, u32 value);
  static u32 dma_read(u32 address);
  static void dma_write(u32 address, u32 value);
  static void dma_write_masked(u32 address, u32 value, u32 mask);

  u8 port_read(u32 port);
  void port_write(u32 port, u8 value);
  void start(u8 command);
  void next_irq();
  void clear_flags(u8 bits);
  void raise_if_enabled();

  static CdControllerDouble *s_active;
  std::map<u8, std::vector<CdIrq>> answers_;
  std::map<u32, u32> presets_, dma_;
  bool room_ = true;
  u8 index_ = 0, enable_ = 0, flags_ = 0;
  std::vector<u8> parameters_;
  std::vector<CdIrq> queue_;
  std::vector<u8> response_;
  size_t response_at_ = 0;
  std::vector<CdPortAccess> accesses_;
  std::vector<CdCommand> commands_;
  std::vector<std::pair<u32, u32>> dma_stores_;
};

// The stores to the DMA registers and to the memory-control words of a
// store log, in order.
std::vector<Access> dma_and_memory_control(const std::vector<Access> &stores);

} // namespace psx_test
