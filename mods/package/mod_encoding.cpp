/*
 * Fixed properties of value encodings and patch targets, with a test for the instruction pair that
 * the LUI/ORI encoding relies on.
 */
#include "mods/package/package.h"

namespace VantrelixV4 {

unsigned encoding_width(ModValueEncoding encoding) {
  switch (encoding) {
    case ModValueEncoding::u8: return 1;
    case ModValueEncoding::u16le: return 2;
    case ModValueEncoding::u32le: return 4;
    // Two 4-byte instructions, each carrying 16 bits of the value, which is why the maximum is
    // still that of u32le.
    case ModValueEncoding::mips_lui_ori_u32: return 8;
  }
  return 0;
}

int64_t encoding_max(ModValueEncoding encoding) {
  switch (encoding) {
    case ModValueEncoding::u8: return 0xFF;
    case ModValueEncoding::u16le: return 0xFFFF;
    case ModValueEncoding::u32le:
    case ModValueEncoding::mips_lui_ori_u32: return 0xFFFFFFFFll;
  }
  return 0;
}

bool linked_lui_ori(const uint8_t *bytes) {
  // Built byte by byte, so neither the host's byte order nor the alignment of `bytes` matters.
  const auto word = [&](int at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
  };
  const uint32_t lui = word(0), ori = word(4);
  const uint32_t lui_rs = (lui >> 21) & 31, lui_rt = (lui >> 16) & 31;
  const uint32_t ori_rs = (ori >> 21) & 31, ori_rt = (ori >> 16) & 31;
  // Opcode 0x0F is LUI and 0x0D is ORI. For example, 0x3C081234 then 0x35085678 passes: register 8
  // throughout, loading 0x12345678.
  return (lui >> 26) == 0x0F && lui_rs == 0 && lui_rt != 0 && (ori >> 26) == 0x0D &&
         ori_rs == lui_rt && ori_rt == lui_rt;
}

int64_t target_sector_size(ModPatchTarget target) {
  switch (target) {
    case ModPatchTarget::disc_raw: return 2352;
    case ModPatchTarget::disc_user: return 2048;
    case ModPatchTarget::main_exe: return 0;
  }
  return 0;
}

} // namespace VantrelixV4
