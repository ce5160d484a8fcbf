#include "frontend/runtime_paths/runtime_paths.h"
#include "launcher/handoff/handoff.h"

namespace handoff {

std::filesystem::path canonical_or_absolute(const std::filesystem::path &p) {
  std::error_code ec;
  std::filesystem::path c = std::filesystem::canonical(p, ec);
  if (ec) c = std::filesystem::absolute(p, ec);
  return ec ? p : c;
}

int window_scale(int width) {
  if (width >= 1280) return 4;
  const int s = width / 320;
  return s < 1 ? 1 : s;
}

int deadzone_percent(int deadzone) {
  return static_cast<int>((static_cast<int64_t>(deadzone) * 100 + 16383) / 32767);
}

int deadzone_from_percent(int percent) {
  return static_cast<int>(static_cast<int64_t>(percent) * 32767 / 100);
}

int device_kind(const std::string &device) {
  const std::string d = VantrelixV4::normalize_launcher_device(device);
  if (d.empty() || d == "none") return 0;
  if (d == "keyboard") return 1;
  return 2;
}

std::string pad_name(const std::string &device, int kind) {
  if (kind != 2 || device == "auto" || device == "gamepad" || device == "controller") return {};
  return device.substr(0, 39);
}

int aspect_preset(int num, int den) {
  if (static_cast<int64_t>(num) * 9 == static_cast<int64_t>(den) * 21) return 2;
  return num == 16 && den == 9 ? 1 : 0;
}

int valid_hotkey_pad(int code, int fallback) {
  if (code == 0 || (code >= 1 && code <= 26) || (code >= 100 && code <= 111) || code > 1000)
    return code;
  return fallback;
}

} // namespace handoff
