# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-pthread -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
add_link_options(-pthread LINKER:--as-needed)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 raises these falsely inside std::string and std::optional.
    add_compile_options(-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
endif()

option(QUELLBROOK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(QUELLBROOK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
option(QUELLBROOK_SANITIZE_THREADS "Build with the thread sanitizer, which cannot share a build with the others" OFF)
if(QUELLBROOK_SANITIZE_THREADS)
    if(QUELLBROOK_SANITIZE)
        message(FATAL_ERROR "QUELLBROOK_SANITIZE and QUELLBROOK_SANITIZE_THREADS exclude each other")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
# For the importer of the art, which the build runs on several threads.
set(SANITIZER_ENVIRONMENT ASAN_OPTIONS=detect_leaks=0
    TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/races.supp)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Without these, ccache passes over every file that uses a precompiled header, or doubles the cost of a miss.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ${CCACHE})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(STANDARD_HEADERS
    algorithm any array chrono cmath concepts cstdint deque filesystem functional map memory optional set span
    stdexcept string string_view unordered_map utility variant vector)
list(TRANSFORM STANDARD_HEADERS REPLACE ".+" "<\\0>")
file(CONFIGURE OUTPUT generated/StandardHeaders.cpp CONTENT "")
add_library(standard-headers OBJECT ${PROJECT_BINARY_DIR}/generated/StandardHeaders.cpp)
target_precompile_headers(standard-headers PRIVATE ${STANDARD_HEADERS})
