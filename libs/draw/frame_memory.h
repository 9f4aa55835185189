#pragma once

#include <cstddef>

namespace draw {

// Memory for frame pixels. A frame of 2 MiB or more starts on a 2 MiB boundary and asks
// the system for huge pages: a window-sized frame is first touched once per 2 MiB instead
// of once per 4 KiB page, which on a virtual machine is most of what a new window costs.
void* AllocateFrameMemory(size_t bytes);
void FreeFrameMemory(void* memory) noexcept;

// The pixel vectors' allocator.
template <class T>
struct FrameAllocator {
    using value_type = T;
    FrameAllocator() = default;
    template <class U>
    FrameAllocator(const FrameAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(AllocateFrameMemory(n * sizeof(T))); }
    void deallocate(T* p, size_t) noexcept { FreeFrameMemory(p); }
    friend bool operator==(const FrameAllocator&, const FrameAllocator&) { return true; }
};

}  // namespace draw
