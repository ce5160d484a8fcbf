// Which disc image the machine mounts: the start-up choice, the checks that
// tell the player when an image looks wrong, and the launcher's preparation
// of a raw dump with an external script.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

struct DiscCheck {
  bool ok = false;       // the image mounted
  bool iso = false;      // it has an ISO 9660 volume
  bool id_match = false; // it carries the expected game ID (or none was expected)
  std::string message;
};
DiscCheck validate_disc_image(const std::filesystem::path &p, const std::string &expected_id);
// A warning's text about the image at `p`: the cause, then the path as it
// is on the disk (without "." or "..").
std::string disc_selected_text(const std::string &cause, const std::filesystem::path &p);
// The warning for an image that did not mount (`r` from validate_disc_image).
void disc_warn_unusable(const std::filesystem::path &p, const DiscCheck &r);
// True when the image mounted; warns about a missing, unusable, foreign or
// odd image.
bool validate_disc_for_launch(const std::filesystem::path &p, const std::string &expected_id);

struct DiscChoiceInput {
  bool has_game_config = false;
  const char *cli_disc = nullptr;         // --disc, null when absent
  std::filesystem::path configured;       // from game.toml, settings.toml or the launcher
  std::string expected_id;
  const char *argv0 = nullptr;
  std::string picker_game_name = "Vantrelix";
};
struct DiscChoice {
  std::filesystem::path path; // empty: no disc
  bool refused = false;       // an image was named (and reported) but none was taken
};
DiscChoice disc_choose_for_startup(const DiscChoiceInput &in);

// Runs tools/prepare_disc.py (from the executable's folder or its tools
// folder only) on a raw dump; 1 with the mountable image's path in out_path.
int zq_prepare_disc(const char *source, char *out_path, size_t out_size, char *message,
                    size_t message_size);
int disc_prepare_in(const std::filesystem::path &exe_dir, const char *source, char *out_path,
                    size_t out_size, char *message, size_t message_size);
