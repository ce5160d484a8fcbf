// Named arguments of a request line, read from its top-level JSON members.
// A bare non-negative number reads as "0x%llX" text, so a hex argument
// given bare means its decimal value and a quoted one is read as hex.
#pragma once

#include "core/types/types.h"

#include <stddef.h>

// The member as text (cut to size - 1); null when the key is absent.
char *json_get_str(const char *request, const char *key, char *out, size_t size);
// A number, or a quoted number with base prefix (strtol base 0).
int debug_arg_int(const char *request, const char *key, int fallback);
long long debug_arg_int64(const char *request, const char *key, long long fallback);
// Hexadecimal text with or without "0x" (strtoul base 16).
u32 debug_arg_hex(const char *request, const char *key, u32 fallback);
// A present hex argument into *out; 0 (and *out untouched) when absent.
int debug_arg_hex_given(const char *request, const char *key, u32 *out);
// Text read with base prefix (strtoull base 0).
u64 debug_arg_num(const char *request, const char *key, u64 fallback);

