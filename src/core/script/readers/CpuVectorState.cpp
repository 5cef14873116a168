/*
 * Builds the vzeroupper call only for x86-64 GCC or Clang, with AVX enabled for that one function,
 * and runs it only when the processor reports AVX. Other builds get an empty function.
 */
#include "script/readers/CpuVectorState.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KESTRIX_HAS_VZEROUPPER 1
#endif

namespace kestrix {

#ifdef KESTRIX_HAS_VZEROUPPER
namespace {

__attribute__((target("avx"))) void zeroUpper() {
    _mm256_zeroupper();
}

bool processorHasAvx() {
    // The static local caches the processor check after its first use.
    static const bool hasAvx = __builtin_cpu_supports("avx");
    return hasAvx;
}

}  // namespace

void CpuVectorState::clearUpperHalves() {
    if (processorHasAvx()) zeroUpper();
}
#else
void CpuVectorState::clearUpperHalves() {}
#endif

}  // namespace kestrix
