// Discovery and naming of shader presets.
#include "launcher/ui/shader_presets.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Walks a folder for shader files, gives each a readable label and keeps the sorted result in one
// global list that a refresh replaces whole. The preview finds a saved path by exact string
// comparison, so a setting must use the same spelling and slashes as the scan stored.
std::vector<ShaderPresetEntry> g_shader_presets;

namespace {

std::string lower(std::string s) {
  for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string slashes(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

bool hidden_part(const fs::path &relative) {
  for (const fs::path &part : relative) {
    const std::string name = part.string();
    if (!name.empty() && (name[0] == '.' || name[0] == '_')) return true;
  }
  return false;
}

} // namespace

std::string shader_preset_label(const std::string &relative) {
  std::string label = slashes(relative);
  const size_t dot = label.rfind('.');
  const size_t slash = label.rfind('/');
  // Only a dot after the last slash starts an extension: "crt.v2/scan" keeps its dot, while
  // "crt/scan-lines.glsl" ends up as "Crt Scan Lines".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) label.erase(dot);
  bool word_start = true;
  for (char &c : label) {
    if (c == '_' || c == '-' || c == '/') c = ' ';
    const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (word_start && !space) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    word_start = space;
  }
  return label;
}

std::vector<ShaderPresetEntry> shader_presets_scan(const std::string &root) {
  std::vector<ShaderPresetEntry> found;
  std::error_code ec;
  if (!fs::exists(root, ec) || ec) return found;
  fs::recursive_directory_iterator it(root, ec), end;
  // The error_code calls report failure without throwing. An error ends the walk, and what was
  // found so far is still sorted and returned.
  for (; !ec && it != end; it.increment(ec)) {
    const bool regular = it->is_regular_file(ec);
    if (ec) break;
    if (!regular) continue;
    const fs::path &path = it->path();
    const std::string ext = lower(path.extension().string());
    if (ext != ".glsl" && ext != ".glslp") continue;
    // Taken relative to root so that a dot or underscore folder above the presets does not hide
    // them all.
    const fs::path relative = path.lexically_relative(root);
    if (relative.empty() || hidden_part(relative)) continue;
    found.push_back({shader_preset_label(relative.generic_string()), slashes(path.string())});
  }
  std::sort(found.begin(), found.end(),
            [](const ShaderPresetEntry &a, const ShaderPresetEntry &b) { return a.label < b.label; });
  return found;
}

// The label returned for a match points into presets, so it must not be kept past a change to that
// vector, such as a refresh.
const char *shader_preset_preview(const std::vector<ShaderPresetEntry> &presets,
                                  const char *shader_path) {
  if (!shader_path || !*shader_path) return "None";
  for (const ShaderPresetEntry &p : presets)
    if (p.path == shader_path) return p.label.c_str();
  return "Custom";
}

void refresh_shader_presets() { g_shader_presets = shader_presets_scan("assets/shaders"); }
