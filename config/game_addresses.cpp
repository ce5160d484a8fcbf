/*
 * Checks guest addresses from the configuration by reducing them to physical addresses and
 * comparing those with main RAM, the kernel's area or the game text. The first failing check
 * throws, with the file, the field and the value in the message. The text bounds live in the
 * context: set_game_text has to store them before check_game_text or a text-address check runs,
 * while the code, RAM and stack checks use fixed limits.
 */
#include "config/game_addresses.h"

#include <fmt/format.h>

#include <stdexcept>

namespace VantrelixV4 {

namespace {

constexpr uint32_t kRamSize = 0x200000u;
constexpr uint32_t kKernelRam = 0x10000u;
constexpr uint32_t kPhysMask = 0x1FFFFFFFu;
constexpr const char *kNotInRam = "is not in guest RAM (2 MiB from 0x00000000, 0x80000000 or 0xA0000000)";

// KUSEG, KSEG0 or KSEG1: the segments through which the CPU sees main RAM.
bool in_ram(uint32_t address, bool end_included = false) {
  // The top three bits select the segment: 0x80010000 gives 4 and physical 0x10000, which passes.
  // 0x80200000 is physical 0x200000, one past the last byte, and passes only as an end.
  const uint32_t seg = address >> 29, phys = address & kPhysMask;
  return (seg == 0 || seg == 4 || seg == 5) && (phys < kRamSize || (end_included && phys == kRamSize));
}

[[noreturn]] void fail(const GameTomlContext &ctx, const std::string &field, uint32_t address,
                       const std::string &why) {
  throw std::runtime_error(fmt::format("{}: {} 0x{:08X} {}", ctx.file, field, address, why));
}

void check_aligned(const GameTomlContext &ctx, const std::string &field, uint32_t address) {
  if (address % 4 != 0) fail(ctx, field, address, "is not instruction-aligned");
}

} // namespace

void set_game_text(GameTomlContext &ctx, uint32_t load_address, uint32_t text_size) {
  ctx.text_lo = load_address & kPhysMask;
  // Added in 64 bits, because a 32-bit sum could wrap: 0x10000 plus 0xFFFFFFFC would come out as
  // 0xFFFC and look like a text that ends inside RAM.
  ctx.text_hi = static_cast<uint64_t>(ctx.text_lo) + text_size;
}

void check_game_text(const GameTomlContext &ctx, uint32_t load_address, uint32_t text_size) {
  const std::string field = "game.load_address";
  check_aligned(ctx, field, load_address);
  if (!in_ram(load_address)) fail(ctx, field, load_address, kNotInRam);
  // The text is whole instructions: a size that cuts one would make the
  // last one half code, half whatever follows.
  if (text_size % 4 != 0)
    throw std::runtime_error(fmt::format("{}: game.text_size 0x{:X} is not instruction-aligned (a multiple of 4)",
                                         ctx.file, text_size));
  // Equality is allowed, as text_hi is the first address after the text.
  if (ctx.text_hi > kRamSize)
    throw std::runtime_error(
        fmt::format("{}: game.text_size 0x{:X} from game.load_address 0x{:08X} runs past the end of guest RAM",
                    ctx.file, text_size, load_address));
}

// With text at 0x80010000 and a size of 0x1000, 0x80010FFC is the last address accepted and
// 0x80011000 is refused. The segment may differ from the load address's, since physical addresses
// are compared.
void check_text_address(const GameTomlContext &ctx, const std::string &field, uint32_t address) {
  check_aligned(ctx, field, address);
  const uint32_t phys = address & kPhysMask;
  if (!in_ram(address) || phys < ctx.text_lo || phys >= ctx.text_hi)
    fail(ctx, field, address,
         fmt::format("is outside the game text (physical 0x{:08X} up to 0x{:08X})", ctx.text_lo, ctx.text_hi));
}

void check_text_addresses(const GameTomlContext &ctx, const std::string &field, const std::vector<uint32_t> &list) {
  for (uint32_t a : list) check_text_address(ctx, field, a);
}

// 0x8000FFFC is refused and 0x80010000 is the lowest KSEG0 address accepted.
void check_code_address(const GameTomlContext &ctx, const std::string &field, uint32_t address) {
  check_aligned(ctx, field, address);
  if (!in_ram(address) || (address & kPhysMask) < kKernelRam)
    fail(ctx, field, address, "is not game code in guest RAM (above the kernel's first 64 KiB)");
}

void check_code_addresses(const GameTomlContext &ctx, const std::string &field, const std::vector<uint32_t> &list) {
  for (uint32_t a : list) check_code_address(ctx, field, a);
}

void check_ram_address(const GameTomlContext &ctx, const std::string &field, uint32_t address, bool end_included) {
  // Tested first because 0 would pass in_ram as the start of KUSEG. Only the literal 0 is refused;
  // 0x80000000 passes.
  if (address == 0) fail(ctx, field, address, "is a null address");
  if (!in_ram(address, end_included)) fail(ctx, field, address, kNotInRam);
}

void check_stack_top(const GameTomlContext &ctx, const std::string &field, uint32_t address) {
  // The end of RAM is a valid top, since the stack grows down from it and the first word stored
  // lies below.
  check_ram_address(ctx, field, address, true);
  // The CPU stores and loads words on the stack: an address that is not a
  // multiple of 4 faults on the first of them.
  if (address % 4 != 0) fail(ctx, field, address, "is not word-aligned (a multiple of 4)");
}

} // namespace VantrelixV4
