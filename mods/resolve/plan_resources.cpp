/*
 * Formats targets, addresses and bytes as the text used in plan diagnostics and the canonical plan
 * text, so a change here also alters plan names.
 */
#include "mods/resolve/plan_resources.h"

namespace VantrelixV4 {

const char *target_name(ModPatchTarget target) {
  switch (target) {
  case ModPatchTarget::main_exe: return "main_exe";
  case ModPatchTarget::disc_raw: return "disc_raw";
  case ModPatchTarget::disc_user: return "disc_user";
  }
  // Reached only by a value outside the enumerators.
  return "main_exe";
}

std::string hex_number(uint64_t value) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  // The body runs at least once, so 0 gives "0". For 31 it inserts "f", then puts "1" in front:
  // "1f".
  do {
    text.insert(text.begin(), kDigits[value & 15]);
    value >>= 4;
  } while (value);
  return text;
}

// The end may be 2^64, which a 64-bit number cannot hold.
std::string byte_resource(ModPatchTarget target, uint64_t address) {
  const std::string end = address == UINT64_MAX ? "10000000000000000" : hex_number(address + 1);
  return std::string(target_name(target)) + ":0x" + hex_number(address) + "-0x" + end;
}

std::string hex_bytes(const std::vector<uint8_t> &bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 15]);
  }
  return text;
}

} // namespace VantrelixV4
