// GLSL 330 sources of the seven programs (inside gpu/gl only).
#pragma once

extern const char *const kGlPresentVs; // full-screen triangle with a texture rectangle
extern const char *const kGlPresentFs;
extern const char *const kGlInterpFs;
extern const char *const kGlGeoVs;
extern const char *const kGlGeoFs;
extern const char *const kGlTexVs;
extern const char *const kGlTexFs;
extern const char *const kGlBlitVs;
extern const char *const kGlBlitFs;
extern const char *const kGlFullVs; // full-screen triangle without texture coordinates
extern const char *const kGlPackFs;
extern const char *const kGlStencilFs;
