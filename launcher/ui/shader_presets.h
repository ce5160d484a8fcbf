// Private to launcher/ui.
// The shader presets found below assets/shaders, as the video panel lists them.
#pragma once

#include <string>
#include <vector>

struct ShaderPresetEntry {
  std::string label; // shown in the menu
  std::string path;  // full path, "/" separated
};

// The presets found by the last refresh, sorted by label.
extern std::vector<ShaderPresetEntry> g_shader_presets;

// The menu label of a preset path relative to the root: extension dropped,
// "_", "-" and "/" as spaces, each word's first letter upper-cased.
std::string shader_preset_label(const std::string &relative);

// The .glsl and .glslp files below root, skipping any path part that starts
// with "." or "_", sorted by label. A missing root gives none.
std::vector<ShaderPresetEntry> shader_presets_scan(const std::string &root);

// The menu's preview for the shader path setting: the matching preset's
// label, "Custom" for a path no preset has, "None" without a path.
const char *shader_preset_preview(const std::vector<ShaderPresetEntry> &presets,
                                  const char *shader_path);

// Rescans assets/shaders below the working directory into g_shader_presets.
void refresh_shader_presets();
