// Private to config.
// The table readers behind load_game_config, one per group of game.toml
// tables, called in the file's fixed reading order.
#pragma once

#include "config/config.h"

#include <toml.hpp>

#include <string>

namespace VantrelixV4 {

struct GameTomlContext {
  std::string file;                   // config_path as text, for messages
  std::filesystem::path root;         // project root
  std::string exe_text;               // [game] exe (or rom) as written
  uint32_t text_lo = 0;               // the game text, physical, once [game] is read
  uint64_t text_hi = 0;               // its end, excluded
};

void read_didediiler_first(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx);
void read_video_offer_and_shards(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx);
void read_didediiler_second(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx);
void read_vsync_query(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx);
void read_widescreen(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx);
void read_widescreen_cull(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx);
void read_aspect_cone(WidescreenAspectCone &cone, const toml::value &table,
                      const GameTomlContext &ctx);
void read_widescreen_2d(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx);

} // namespace VantrelixV4
