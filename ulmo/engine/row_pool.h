#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Work rows that the walks of a compile take for one design row and give back when
// that row is done: the next row's walk reuses their memory instead of asking the heap
// for its own rows again.
class CRowPool {
public:
    // A row of n zero bytes.
    std::vector<uint8_t> Take(size_t n) {
        if (free_.empty()) return std::vector<uint8_t>(n, 0);
        std::vector<uint8_t> row = std::move(free_.back());
        free_.pop_back();
        row.assign(n, 0);
        return row;
    }
    void Give(std::vector<uint8_t>&& row) {
        if (row.capacity() != 0) free_.push_back(std::move(row));
    }

private:
    std::vector<std::vector<uint8_t>> free_;
};

// A row taken from a pool for as long as the walk that holds it lives.
class CPooledRow : public std::vector<uint8_t> {
public:
    CPooledRow(CRowPool& pool, size_t n) : std::vector<uint8_t>(pool.Take(n)), pool_(pool) {}
    ~CPooledRow() { pool_.Give(std::move(static_cast<std::vector<uint8_t>&>(*this))); }
    CPooledRow(const CPooledRow&) = delete;
    CPooledRow& operator=(const CPooledRow&) = delete;

private:
    CRowPool& pool_;
};
