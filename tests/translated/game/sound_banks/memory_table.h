// The sound-memory block table in guest memory for the tests: put a table,
// read it back, and the listings of the routines that work on it.
#pragma once

#include "translated/game/sound_banks/guest_game_sound_banks.h"
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

#include <ostream>
#include <vector>

namespace sound_banks_test {

// Equality covers both words, so whole tables can be compared in one expectation.
struct Entry {
  u32 word, size;
  bool operator==(const Entry &) const = default;
};
inline std::ostream &operator<<(std::ostream &os, const Entry &e) {
  return os << std::hex << "{0x" << e.word << ", 0x" << e.size << "}";
}
using Table = std::vector<Entry>;

constexpr u32 kAllocate = 0x8010551Cu, kRelease = 0x801050FCu, kTidy = 0x8010517Cu;
constexpr u32 kFree = SOUNDMEM_FREE, kEnd = SOUNDMEM_END, kVacant = SOUNDMEM_VACANT;

class MemoryTableFixture : public psx_test::GuestHarness {
 protected:
  // The default state is a single end entry that covers all managed memory at a shift of 3, with
  // the reserve switched off. A test that needs other blocks calls put_table again.
  void SetUp() override {
    GuestHarness::SetUp();
    load_memory_listings();
    put_word(guest_sound_addr_shift, 3);
    put_word(guest_sound_addr_mask, 7);
    put_word(guest_sound_reserve_on, 0);
    put_word(guest_sound_reserve_start, 0);
    put_table({{kEnd | 0x1010u, 0x7EFF0u}});
  }
  void load_memory_listings() {
    load_listing(PSX_LISTING("memory_blocks.s"), kRelease);
    load_listing(PSX_LISTING("memory_alloc.s"), kAllocate);
  }
  // Entries 0..n-1 with the end index at the last; stale entries behind it.
  void put_table(const Table &t, u32 capacity = SOUNDMEM_CAPACITY) {
    // The loop fills one entry more than the capacity. With a table of one entry, slot 1 gets
    // {0x70100, 0x56}, so a routine that reads past the end index meets recognisable values
    // instead of zeros.
    for (u32 i = 0; i <= SOUNDMEM_CAPACITY; ++i) {
      const Entry e = i < t.size() ? t[i] : Entry{0x00070000u + i * 0x100u, 0x55u + i};
      put_word(guest_sound_memory_blocks + i * SOUNDMEM_BYTES + SOUNDMEM_TAGGED_ADDRESS, e.word);
      put_word(guest_sound_memory_blocks + i * SOUNDMEM_BYTES + SOUNDMEM_SIZE, e.size);
    }
    put_word(guest_sound_memory_table, guest_sound_memory_blocks);
    // The table needs at least one entry, because an empty one would wrap the end index to
    // 0xFFFFFFFF.
    put_word(guest_sound_memory_end_index, (u32)t.size() - 1u);
    put_word(guest_sound_memory_capacity, capacity);
  }
  // Returns the entries up to and including the end index. The second bound stops the read after
  // SOUNDMEM_CAPACITY + 1 entries if a routine leaves a wild index.
  Table table() {
    Table t;
    const u32 n = word(guest_sound_memory_end_index);
    for (u32 i = 0; i <= n && i <= SOUNDMEM_CAPACITY; ++i)
      t.push_back({word(guest_sound_memory_blocks + i * SOUNDMEM_BYTES + SOUNDMEM_TAGGED_ADDRESS),
                   word(guest_sound_memory_blocks + i * SOUNDMEM_BYTES + SOUNDMEM_SIZE)});
    return t;
  }
};

}  // namespace sound_banks_test
