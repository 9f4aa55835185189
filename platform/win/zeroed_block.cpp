#include "platform/win/zeroed_block.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>
#include <utility>

namespace zt {
namespace {

constexpr size_t kHugePage = size_t{2} << 20;
// The least size mapped in huge pages.
constexpr size_t kHugeFrom = size_t{256} << 10;

// length bytes (a multiple of kHugePage) of fresh zero pages starting on a huge-page
// boundary: a larger mapping is made and its unaligned ends given back.
uint8_t* MapAligned(size_t length) {
    const size_t mapping = length + kHugePage;
    void* raw = mmap(nullptr, mapping, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    const size_t head = aligned - start;
    if (head != 0) munmap(raw, head);
    const size_t tail = mapping - head - length;
    if (tail != 0) munmap(reinterpret_cast<void*>(aligned + length), tail);
    // Only advice: without huge pages the block works the same, page by page.
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<uint8_t*>(aligned);
}

}  // namespace

ZeroedBlock::ZeroedBlock(size_t size) {
    if (size == 0) return;
    if (size >= kHugeFrom) {
        // Whole huge pages: a tail shorter than one would be left to 4 KiB pages.
        mapped_ = (size + kHugePage - 1) & ~(kHugePage - 1);
        data_ = MapAligned(mapped_);
    } else {
        data_ = static_cast<uint8_t*>(std::calloc(size, 1));
        if (data_ == nullptr) throw std::bad_alloc();
    }
    size_ = size;
}

ZeroedBlock::~ZeroedBlock() { Release(); }

ZeroedBlock::ZeroedBlock(ZeroedBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

ZeroedBlock& ZeroedBlock::operator=(ZeroedBlock&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

void ZeroedBlock::Release() noexcept {
    if (data_ == nullptr) return;
    if (mapped_ != 0) {
        munmap(data_, mapped_);
    } else {
        std::free(data_);
    }
    data_ = nullptr;
    size_ = 0;
    mapped_ = 0;
}

}  // namespace zt
