// The kernel as the reset leaves it (the kernel fixture) with the CD-ROM
// driver's rebuilt code in the image's kernel copy and in RAM, and a
// scripted controller behind the ports.
#pragma once

#include "tests/translated/bios/kernel/kernel_fixture.h"
#include "tests/support/cd_controller_double.h"

#include <initializer_list>
#include <memory>

namespace cd_test {

// Driver words (guest RAM).
constexpr u32 kState = 0x5F10u, kSavedState = 0x5F0Cu, kReadAcked = 0x5F08u, kSectorWords = 0x5F04u,
              kStatusPointer = 0x5F00u, kToStart = 0x5EFCu, kToFinish = 0x5EF8u, kTransfer = 0x5EF4u,
              kMode = 0x5EF0u, kErrorStatus = 0x5EEDu, kErrorCode = 0x5EECu, kRetry = 0x5EE8u,
              kInitResult = 0x5EE4u, kHandlerFlags = 0x5ED8u;
constexpr u32 kIdle = 0xFFFFu;
constexpr u32 kCdClass = 0xF0000003u;
// Ports and registers.
constexpr u32 kCdIndex = 0x1F801800u, kCdCommand = 0x1F801801u, kCdParameter = 0x1F801802u,
              kCdFlags = 0x1F801803u;
constexpr u32 kDmaMadr = 0x1F8010B0u, kDmaBcr = 0x1F8010B4u, kDmaChcr = 0x1F8010B8u, kDpcr = 0x1F8010F0u,
              kDicr = 0x1F8010F4u;

class CdTest : public kernel_test::KernelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The rebuilt listings of the driver, so every case also runs
  // interpreted (the kernel's own listings too, for the routines it calls).
  void load_cd_listings();
  // Kernel words at their RAM addresses, in RAM and in the image's copy,
  // so the translations stay blessed.
  void put_kernel_words(u32 ram, std::initializer_list<u32> words);
  // A word of the loaded image outside the kernel copy (its tables).
  void put_rom_word(u32 rom, u32 value);
  // Every log and the controller back to their start, at the top of each
  // run mode.
  void restart();
  // B0 functions 07h and 20h answered by fakes that record (class, specifier)
  // and how many port writes the controller had seen by then.
  void fake_event_calls();
  // A controller interrupt with these flags and response bytes, enabled and
  // pending, offered to the controller's verifier; its result.
  u32 controller_interrupt(u8 flags, std::vector<u8> response = {});
  struct EventCall {
    u32 cls, spec, port_writes;
    bool operator==(const EventCall &) const = default;
  };
  std::vector<EventCall> delivered, undelivered;

  std::unique_ptr<psx_test::CdControllerDouble> cd;
};

} // namespace cd_test
