# KORVA_SANITIZE=ON builds everything (libraries, modules, korva-host, tests) with
# AddressSanitizer (leak detection included) and UndefinedBehaviorSanitizer. Any finding stops the
# program with a report, so a test that triggers one fails. scripts/test builds this in build-asan/.
option(KORVA_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)

# What the sanitizer runtimes are told when the tests run (each test and every program it starts).
set(KORVA_SANITIZER_ENVIRONMENT "")

if(KORVA_SANITIZE)
  # -O1 keeps the instrumented suite fast without hiding reports; -g1 gives reports file and line.
  # GCC's maybe-uninitialized analysis misfires on instrumented code (std::variant moves, for one);
  # the normal build keeps that warning.
  # GCC leaves the float-to-integer overflow check out of "undefined"; it is asked for by name.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer -O1 -g1 -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  set(KORVA_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:abort_on_error=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# KORVA_FUZZ=ON (clang only; scripts/fuzz configures build-fuzz/ with it) instruments everything for
# libFuzzer's coverage and links the fuzz targets with libFuzzer, under the same sanitizers.
option(KORVA_FUZZ "Build the fuzz targets with libFuzzer (clang), under the sanitizers" OFF)
if(KORVA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KORVA_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
    -O1 -gline-tables-only)
  add_link_options(-fsanitize=address,undefined)
endif()
