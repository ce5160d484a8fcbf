# Read by ctest before it starts any test; the tests inherit ctest's
# environment. Mesa's software rasteriser otherwise starts a thread per core
# and a shader-cache thread, and one of them ending while the leak checker
# stops the world at exit now and then crashes the checker. Single-threaded
# it draws the same pictures, and no test writes a shader cache into the home
# folder.
set(ENV{LP_NUM_THREADS} 0)
set(ENV{MESA_SHADER_CACHE_DISABLE} true)
