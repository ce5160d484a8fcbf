/*
 * Lets a failing check set its message and return in one statement.
 */
#include "mods/package/package.h"

namespace VantrelixV4 {

bool mod_fail(std::string *error, const std::string &message) {
  if (error) *error = message;
  return false;
}

} // namespace VantrelixV4
