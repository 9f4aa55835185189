#pragma once

#include <cstddef>
#include <cstdint>

namespace zt {

// A block of bytes that starts zero, taken from memory the system hands out fresh:
// nothing clears it a second time, so each page is first written by whoever fills it.
// A block of 256 KiB or more is mapped in whole 2 MiB huge pages from a 2 MiB boundary
// (its last page running past the end), so that its first touch costs a fault per
// 2 MiB rather than one per 4 KiB page: on a virtual machine a fault costs tens of
// microseconds, and 64 of them cost more than the up to 1.75 MiB a huge page leaves
// unused.
class ZeroedBlock {
public:
    ZeroedBlock() = default;
    // size zero bytes; throws std::bad_alloc when the memory cannot be had.
    explicit ZeroedBlock(size_t size);
    ~ZeroedBlock();
    ZeroedBlock(ZeroedBlock&& other) noexcept;
    ZeroedBlock& operator=(ZeroedBlock&& other) noexcept;
    ZeroedBlock(const ZeroedBlock&) = delete;
    ZeroedBlock& operator=(const ZeroedBlock&) = delete;

    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    void Release() noexcept;

    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t mapped_ = 0;  // the length mapped with mmap; 0 for a block from calloc
};

}  // namespace zt
