#include "libs/draw/frame_memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace draw {

namespace {
constexpr size_t kHugePage = size_t{2} << 20;
}  // namespace

void* AllocateFrameMemory(size_t bytes) {
    if (bytes < kHugePage) {
        void* memory = std::malloc(bytes == 0 ? 1 : bytes);
        if (memory == nullptr) throw std::bad_alloc();
        return memory;
    }
    const size_t whole = (bytes + kHugePage - 1) & ~(kHugePage - 1);
    void* memory = std::aligned_alloc(kHugePage, whole);
    if (memory == nullptr) throw std::bad_alloc();
    // Only advice: without huge pages the frame works the same, page by page.
    madvise(memory, whole, MADV_HUGEPAGE);
    return memory;
}

void FreeFrameMemory(void* memory) noexcept { std::free(memory); }

}  // namespace draw
