/*
 * Fills the open-addressed table that the header's inline lookup probes. The build works on a
 * local index and stores it only when complete, so a failed allocation leaves the index empty.
 */
#include "core/dispatch/dispatch.h"
#include "core/dispatch/addr_index.h"

#include <cstdlib>

extern "C" void psx_addr_index_free(PsxAddrIndex *ix) {
  std::free(ix->slots);
  *ix = PsxAddrIndex{nullptr, 0, 0};
}

extern "C" int psx_addr_index_build(PsxAddrIndex *ix, const u32 *keys, u32 count) {
  psx_addr_index_free(ix);
  if (count == 0) return 1;
  // Ten keys need 20 slots: bits goes from 4 to 5, giving 32 slots, mask 31 and shift 27.
  u32 bits = 4;
  while (bits < 31 && (1u << bits) < 2u * count) ++bits;
  u64 *slots = static_cast<u64 *>(std::calloc((size_t)1 << bits, sizeof(u64)));
  if (!slots) return 0;
  PsxAddrIndex built = {slots, (1u << bits) - 1, 32 - bits};
  for (u32 i = 0; i < count; ++i) {
    u32 h = psx_addr_index_home(&built, keys[i]);
    while (slots[h] && (u32)slots[h] != keys[i]) h = (h + 1) & built.mask;
    if (!slots[h]) slots[h] = (u64)keys[i] | (u64)(i + 1) << 32;
  }
  *ix = built;
  return 1;
}
