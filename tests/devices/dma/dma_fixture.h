// A freshly reset DMA controller over cleared guest RAM, with fixture device
// ends that record what reaches them and a CD-ROM drive that hands out a
// prepared run of words.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "devices/dma/dma.h"
#include "devices/dma/dma_devices.h"

namespace dma_test {

constexpr u32 kDpcr = 0x1F8010F0u;
constexpr u32 kDicr = 0x1F8010F4u;
constexpr u32 madr_port(u32 ch) { return 0x1F801080u + 16 * ch; }
constexpr u32 bcr_port(u32 ch) { return madr_port(ch) + 4; }
constexpr u32 chcr_port(u32 ch) { return madr_port(ch) + 8; }

constexpr u32 kFromRam = 1u;
constexpr u32 kStepBack = 2u;
constexpr u32 kSync1 = 1u << 9;
constexpr u32 kSync2 = 2u << 9;
constexpr u32 kBusy = 1u << 24;
constexpr u32 kTrigger = 1u << 28;

struct FakeEnds {
  static std::vector<u32> gp0;
  static std::vector<u32> gp0_sources;
  // (node address, packet words) per node sent.
  static std::vector<std::pair<u32, u32>> nodes;
  static int lists_begun, lists_ended;
  static u32 gpuread_next;
  static std::vector<u32> spu_in;
  static u32 spu_out_next;
  static std::deque<u32> cd_words; // ready while not empty
  static u32 cd_sector_words;
  static s32 setloc_lba;
  static int cd_read_pos; // reported by the drive snapshot
  // (address, length) of each overlay capture call.
  static std::vector<std::pair<u32, u32>> before_dma, on_dma;

  static const DmaDevices table;
  static void reset();
};

class DmaTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  static void put_word(u32 addr, u32 v);
  static u32 word(u32 addr);
  // Enables every channel and starts ch with the given registers.
  static void start(u32 ch, u32 madr, u32 bcr, u32 chcr);
  static u32 chcr(u32 ch) { return dma_read(chcr_port(ch)); }
  static bool busy(u32 ch) { return chcr(ch) & kBusy; }
  static bool irq3() { return irq_status() & 8u; }
  static u32 irq_status();
  static void ack_irq3();
};

} // namespace dma_test
