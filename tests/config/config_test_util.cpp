/*
 * Writes TOML text to game.toml in a temporary folder and loads it from there, giving back either
 * the configuration or the text of the exception.
 */
#include "tests/config/config_test_util.h"

#include <stdexcept>

namespace config_test {

// An empty folder is enough: find_project_root looks only for an entry of this name.
Project::Project() { std::filesystem::create_directory(dir_ / ".git"); }

std::filesystem::path Project::write(const std::string &toml) const {
  // The name is fixed, so one Project can load several texts in turn, each in place of the last.
  const std::filesystem::path p = dir_ / "game.toml";
  psx_test::write_file(p, toml);
  return p;
}

VantrelixV4::GameConfig Project::load(const std::string &toml) const {
  return VantrelixV4::load_game_config(write(toml));
}

VantrelixV4::GameConfig Project::load_with(const std::string &extra) const {
  return load(std::string(kGame) + kDidediiler + extra);
}

std::string Project::error(const std::string &toml) const {
  try {
    load(toml);
  } catch (const std::exception &e) {
    return e.what();
  }
  return "";
}

std::string Project::error_with(const std::string &extra) const {
  return error(std::string(kGame) + kDidediiler + extra);
}

void Project::write_exe(const std::string &name, const std::vector<uint8_t> &bytes) const {
  psx_test::write_file(dir_ / name, std::string(bytes.begin(), bytes.end()));
}

} // namespace config_test
