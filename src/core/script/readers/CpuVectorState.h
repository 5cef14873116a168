#pragma once

namespace kestrix {

// Works around a slowdown that Qt 6.4 leaves behind on x86-64: hashing a
// QString (every QHash or QSet of strings) runs 256-bit AVX code and returns
// with the upper halves of the vector registers in use. Until they are
// cleared, every plain SSE instruction of the thread pays a transition
// penalty; poppler's text extraction, whose colour set-up per page calls
// pow() thousands of times, then runs three times slower. Clearing them
// (vzeroupper) before a page is extracted restores the speed.
class CpuVectorState {
public:
    // Clears the upper halves of the vector registers of the calling thread;
    // does nothing on processors without AVX and on other architectures.
    static void clearUpperHalves();
};

}  // namespace kestrix
