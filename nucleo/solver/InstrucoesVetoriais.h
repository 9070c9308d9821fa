#pragma once
// Vector instructions beyond the baseline, chosen at run time: the kernels that use them are
// compiled for them one by one (target attributes) and called only where the processor has
// them, so the program itself is built for any x86-64 (no -march).

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TIRVANO_X86 1
#endif

namespace tirvano {

// The widest vector instructions this processor has: 0 none beyond SSE2, 1 AVX2, 2 AVX-512.
inline int VetorDoProcessador() {
#ifdef TIRVANO_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) return 2;
    if (__builtin_cpu_supports("avx2")) return 1;
#endif
    return 0;
}

}  // namespace tirvano
