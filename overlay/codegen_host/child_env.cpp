// The environment the host's children get: this process's, with the
// variables the host set over it. The host never changes its own
// environment after start-up (other threads may read it at any time).
#include <cstdlib>
#include <cstring>
#include <map>

#include "overlay/codegen_host/codegen_parts.h"

extern char **environ;

namespace {
std::map<std::string, std::string> s_overrides;
} // namespace

const char *cg_env(const char *name) {
  const auto it = s_overrides.find(name);
  // Any variable a child inherits, not a switch of ours, so straight from the host.
  return it != s_overrides.end() ? it->second.c_str() : std::getenv(name);
}

void cg_env_set(const char *name, const std::string &value) { s_overrides[name] = value; }

void cg_env_reset() { s_overrides.clear(); }

std::vector<std::string> cg_child_environment(const std::vector<std::string> &extra) {
  std::map<std::string, std::string> vars;
  for (char **e = environ; e && *e; ++e)
    if (const char *eq = std::strchr(*e, '=')) vars[std::string(*e, (size_t)(eq - *e))] = eq + 1;
  for (const auto &[name, value] : s_overrides) vars[name] = value;
  for (const std::string &e : extra)
    if (const size_t eq = e.find('='); eq != std::string::npos) vars[e.substr(0, eq)] = e.substr(eq + 1);
  std::vector<std::string> env;
  for (const auto &[name, value] : vars) env.push_back(name + "=" + value);
  return env;
}
