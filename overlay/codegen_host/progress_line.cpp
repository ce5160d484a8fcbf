// The tool's JSON progress lines: one object per line, keys written without
// a blank before their value, read by plain search rather than a parser so
// a malformed line costs nothing but itself.
#include <cstdlib>

#include "overlay/codegen_host/codegen_parts.h"

namespace {

// Picks values out of the tool's JSON lines by key and acts on them by event. Phase, log and error
// events go to the progress callback, while a result event updates the shared toolchain state
// instead. A missing key gives an empty string or -1, which the callback's contract reads as no
// change.
std::string string_value(const std::string &line, const char *key, size_t limit) {
  const std::string needle = std::string("\"") + key + "\":\"";
  const size_t at = line.find(needle);
  if (at == std::string::npos) return {};
  std::string v;
  for (size_t i = at + needle.size(); i < line.size() && line[i] != '"'; ++i) {
    char c = line[i];
    // The character after a backslash is taken as it is, so an escaped quote does not end the
    // value.
    if (c == '\\' && i + 1 < line.size()) c = line[++i];
    if (v.size() < limit) v += c;
  }
  return v;
}

float number_after(const std::string &line, const char *key) {
  const std::string needle = std::string("\"") + key + "\":";
  size_t at = line.find(needle);
  if (at == std::string::npos) return -1.0f;
  at += needle.size();
  while (at < line.size() && line[at] == ' ') ++at;
  const char *start = line.c_str() + at;
  char *end = nullptr;
  const float f = std::strtof(start, &end);
  // strtof leaves `end` at the start when it finds no number.
  return end == start ? -1.0f : f;
}

} // namespace

void cg_handle_progress_line(const std::string &line, CodegenProgressFn progress, void *user) {
  if (line.empty() || line[0] != '{') return;
  const std::string event = string_value(line, "event", 63);
  if (event == "result") {
    const std::string bin = string_value(line, "toolchain_bin", kCgBinCap - 1);
    std::string parent;
    // Only a folder that exists is adopted. Children get its parent: "/tc/bin" sets "/tc".
    if (!bin.empty() && cg_is_dir(bin) && cg_parent(parent, kCgBinCap, bin)) {
      g_cg.cli_toolchain_bin = bin;
      cg_env_set("VANTRELIX_TOOLCHAIN_DIR", parent);
    }
    return;
  }
  // Tested after the result event, which must be recorded even without a callback.
  if (!progress) return;
  const std::string message = string_value(line, "message", 239);
  if (event == "phase") {
    const std::string text = message.empty() ? string_value(line, "phase", 63) : message;
    progress(user, number_after(line, "pct"), text.empty() ? nullptr : text.c_str());
  } else if ((event == "log" || event == "error") && !message.empty()) {
    progress(user, -1.0f, message.c_str());
  }
}
