// Private to config.
// The per-player [controller] key names of settings.toml, indexed by player
// 0..4 (p1..p5). Read and written alike, except the legacy analog keys,
// which are only read.
#pragma once

namespace VantrelixV4::settings_keys {

inline constexpr const char *kDevice[5] = {"p1_device", "p2_device", "p3_device", "p4_device",
                                           "p5_device"};
inline constexpr const char *kMode[5] = {"p1_mode", "p2_mode", "p3_mode", "p4_mode", "p5_mode"};
inline constexpr const char *kDeadzone[5] = {"p1_deadzone", "p2_deadzone", "p3_deadzone",
                                             "p4_deadzone", "p5_deadzone"};
inline constexpr const char *kAnalog[5] = {"p1_analog", "p2_analog", "p3_analog", "p4_analog",
                                           "p5_analog"};

} // namespace VantrelixV4::settings_keys
