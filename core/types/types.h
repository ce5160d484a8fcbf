// Fixed-width names used throughout the runtime and the translated code.
#pragma once

#include <stddef.h>
#include <stdint.h>

typedef uint8_t u8;
typedef uint16_t u16;
typedef uint32_t u32;
typedef uint64_t u64;
typedef int8_t s8;
typedef int16_t s16;
typedef int32_t s32;
typedef int64_t s64;

// The helpers of the innermost loop: the compiler must fold them into every
// caller, however many calls a translated function makes.
#define PSX_INLINE static inline __attribute__((always_inline))

#ifdef __cplusplus
#define PSX_EXTERN_C_BEGIN extern "C" {
#define PSX_EXTERN_C_END }
#else
#define PSX_EXTERN_C_BEGIN
#define PSX_EXTERN_C_END
#endif
