// Where the program's side files live (beside the executable), the lookup
// of runtime files such as game.toml, and the one-line path files bios.cfg
// and disc.cfg.
#pragma once

#include <filesystem>
#include <string>

// The executable's folder: the running module's folder, else the parent of
// APPIMAGE, else the parent of argv0, else ".".
std::filesystem::path exe_dir_from_argv(const char *argv0);
// The same choice from its three sources (module_dir empty when unknown).
std::filesystem::path exe_dir_pick(const std::filesystem::path &module_dir, const char *appimage,
                                   const char *argv0);

// fs::exists and fs::absolute without exceptions: an error gives false, or
// the path unchanged. The absolute form of an existing file drops "." and
// "..".
bool path_exists_quietly(const std::filesystem::path &p);
std::filesystem::path path_absolute_or_same(const std::filesystem::path &p);

// The nearest folder from `start` upward that holds `rel`; empty for none.
std::filesystem::path find_upward(const std::filesystem::path &start,
                                  const std::filesystem::path &rel);

// `name` beside the executable, else in the working folder, in absolute
// form; empty when neither has it. An absolute name is only taken as
// written; folders above are never searched (a file there could be
// anybody's). When a different copy in the working folder is passed over,
// a warning names both.
std::filesystem::path resolve_existing_runtime_path(const char *name, const char *argv0);
std::filesystem::path resolve_runtime_path_in(const char *name,
                                              const std::filesystem::path &exe_dir);

// 1 for a name that must not be searched for elsewhere: a root path, a
// drive letter with a root, or two leading separators.
bool runtime_path_is_absolute(const std::string &name);

std::filesystem::path sidecar_cfg_path(const char *argv0, const char *name);

// bios.cfg / disc.cfg: the first line of <executable folder>/name without its
// trailing CR and LF characters; empty when missing or unreadable (a pipe,
// a folder or a device in its place is said, and never read).
std::filesystem::path read_cached_path(const char *argv0, const char *name);
// Replaces <executable folder>/name with the path and a line break. False
// (and a message on standard error) when the file could not be written.
bool write_cached_path(const char *argv0, const char *name, const std::filesystem::path &path);
// The same two on a file given by its full name.
std::filesystem::path read_path_file(const std::filesystem::path &file);
bool write_path_file(const std::filesystem::path &file, const std::filesystem::path &path);

// The launch path of a disc: absolute, and a single-track cue sheet's track
// file with the same stem (".bin", then ".BIN") when one exists.
std::filesystem::path normalize_disc_path_for_launch(const std::filesystem::path &path);

namespace VantrelixV4 {
// Without surrounding white space, in lower case.
std::string normalize_launcher_device(const std::string &text);
} // namespace VantrelixV4
