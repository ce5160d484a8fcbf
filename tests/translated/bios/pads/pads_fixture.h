// The kernel as the kernel fixture leaves it, with the scripted SIO0 port
// in place and the services the controller driver calls outside itself as
// stubs: the print and cache-flush table calls, the counter acknowledge
// word setter, the fast fill and the card path's SIO0 interrupt handler.
#pragma once

#include "tests/translated/bios/kernel/kernel_fixture.h"
#include "tests/support/sio0_double.h"

#include <initializer_list>
#include <map>
#include <vector>

namespace pads_test {

using psx_test::RunMode;
using psx_test::SioEvent;

// The driver's entry points and the routines it calls.
constexpr u32 kBusyWait = 0x2B20u, kPrintStub = 0x2B14u;
constexpr u32 kEndRoutine = 0x3748u, kSioSetUp = 0x37C0u, kExchange = 0x3A4Cu, kVblankHandler = 0x3E6Cu;
constexpr u32 kAckSwitch = 0x40A0u, kTransmitBuffers = 0x40B0u, kReceiveBuffers = 0x40C4u, kStart = 0x41B8u,
              kStop = 0x4234u, kSetUp = 0x4278u, kStartCards = 0x435Cu, kStopCards = 0x43DCu, kConvert = 0x4428u,
              kStartUp = 0x44C8u, kPadRead = 0x45A4u;
constexpr u32 kCounterAck = 0x1D84u, kFastFill = 0x540u;
constexpr u32 kDeliver = 0x2610u, kUndeliver = 0x26E4u;

// The driver's words.
constexpr u32 kPort0Buffer = 0xAF1Cu, kPort1Buffer = 0xAEF8u, kBufferSize = 34;
constexpr u32 kReceivePointers = 0xAEDCu, kTransmitPointers = 0xAEC0u, kResultPointer = 0x4C64u;
constexpr u32 kSetUpDone = 0xAEACu, kSioRecord = 0xAEB0u, kVblankRecord = 0xAECCu, kVblankAck = 0xAEC8u;
constexpr u32 kCardService = 0xAEE4u, kPolling = 0xAEE8u, kRawTransmit = 0xAEECu, kDeselectPulse = 0xAEF0u,
              kNoAck = 0xAEF4u;
constexpr u32 kPortState = 0x4C4Cu, kCurrentPort = 0x4C58u, kTransferActive = 0x4C5Cu, kSelectBits = 0x4C60u,
              kFlagCheckOff = 0x4C44u, kStep = 0x4C48u;
// Counter 3's acknowledge word, which the setter's stub writes.
constexpr u32 kCounter3Ack = 0x6508u;

// A log entry of each kind, for expected logs.
SioEvent control(u32 v);
SioEvent sent(u32 b);
SioEvent received(u32 b);
SioEvent istat(u32 reads);
SioEvent waited(u32 n); // a busy-wait of n, noted by its stub
SioEvent note(u32 v);

class PadsTest : public kernel_test::KernelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The driver's listings (the kernel's too, for the routines it calls),
  // so every case also runs interpreted.
  void load_pad_listings();
  // What every run of a case starts from: the port reset, I_STAT and
  // I_MASK clear.
  void fresh();
  // The busy-wait as a stub that notes its count in the port's log.
  void note_busy_waits();
  // The recorded stores, counted by their pc.
  std::map<u32, u32> stores_by_pc();
  // The bytes at a guest address.
  std::vector<u8> bytes(u32 at, u32 n);
  void put_bytes(u32 at, std::initializer_list<u8> b);

  psx_test::Sio0Double port_;
};

} // namespace pads_test
