#pragma once

// What an instruction set's file compiles for its instructions. Every
// standard header that wavefront-inl.h needs is included here, before any
// target region begins, so that none of their code is compiled for an
// instruction set's instructions.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

// Everything between these two may use the instructions of `isa` (a string,
// as in a target attribute), and nothing else in the program can: the code
// is run only where the run-time check has found them. Only the -inl.h
// headers are included inside; their standard headers are this file's.
#define SORTER_PRAGMA(text) _Pragma(#text)
#if defined(__clang__)
#define SORTER_TARGET_BEGIN(isa)                                                                   \
    SORTER_PRAGMA(clang attribute push(__attribute__((target(isa))), apply_to = function))
#define SORTER_TARGET_END SORTER_PRAGMA(clang attribute pop)
#else
#define SORTER_TARGET_BEGIN(isa) SORTER_PRAGMA(GCC push_options) SORTER_PRAGMA(GCC target(isa))
#define SORTER_TARGET_END SORTER_PRAGMA(GCC pop_options)
#endif

// Around AVX-512 code: GCC 12 takes the unset lanes that its AVX-512
// intrinsics start from for uninitialised variables, which there is no
// fault.
#if defined(__clang__)
#define SORTER_UNSET_LANES_BEGIN
#define SORTER_UNSET_LANES_END
#else
#define SORTER_UNSET_LANES_BEGIN                                                                   \
    SORTER_PRAGMA(GCC diagnostic push)                                                             \
    SORTER_PRAGMA(GCC diagnostic ignored "-Wuninitialized")                                        \
    SORTER_PRAGMA(GCC diagnostic ignored "-Wmaybe-uninitialized")
#define SORTER_UNSET_LANES_END SORTER_PRAGMA(GCC diagnostic pop)
#endif
