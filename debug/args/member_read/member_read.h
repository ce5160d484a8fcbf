// The argument conversions over one parsed request object.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Text form of a member: strings as they stand, bare non-negative integers as "0x%llX".
std::optional<std::string> member_text(const nlohmann::json &request, const char *key);
std::optional<long long> member_int(const nlohmann::json &request, const char *key);
// The request line as an object; a null json when it is not one.
nlohmann::json parse_request_object(const char *line);
