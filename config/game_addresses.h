// Private to config.
// Guest addresses that game.toml gives, checked for what they name: code in
// the game text, code anywhere guest code runs, or a place in guest RAM.
#pragma once

#include "config/game_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VantrelixV4 {

// The game text as [game] gives it: physical addresses, end excluded.
void set_game_text(GameTomlContext &ctx, uint32_t load_address, uint32_t text_size);
// That text: word-aligned, whole instructions, and all of it in guest RAM.
void check_game_text(const GameTomlContext &ctx, uint32_t load_address, uint32_t text_size);

// `field` names the key ("game.entry_pc"); each throws a message that begins
// with the file's name and names the field and the value.
// An instruction of the executable: word-aligned, inside the game text.
void check_text_address(const GameTomlContext &ctx, const std::string &field, uint32_t address);
void check_text_addresses(const GameTomlContext &ctx, const std::string &field, const std::vector<uint32_t> &list);
// An instruction wherever game code runs, loaded overlays included:
// word-aligned, in guest RAM above the kernel's 64 KiB.
void check_code_address(const GameTomlContext &ctx, const std::string &field, uint32_t address);
void check_code_addresses(const GameTomlContext &ctx, const std::string &field, const std::vector<uint32_t> &list);
// Data in guest RAM, not null. An end (a stack top, the end of a range) may
// also be the end of RAM.
void check_ram_address(const GameTomlContext &ctx, const std::string &field, uint32_t address,
                       bool end_included = false);
// A stack's top: in guest RAM (its end included) and word-aligned.
void check_stack_top(const GameTomlContext &ctx, const std::string &field, uint32_t address);

} // namespace VantrelixV4
