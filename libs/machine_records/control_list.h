#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <vector>

#include "libs/machine_records/control_records.h"

// A node of the control list: one record, newest node first.
struct tagCNTLIST {
    static constexpr int kRecordSize = kConLineSize;  // room for either record form

    tagCNTLIST() = default;
    // A node whose density sections live in `memory` (the list's own).
    explicit tagCNTLIST(std::pmr::memory_resource* memory) : vDumu(memory) {}

    // A 128-byte record in the first 128 bytes (the rest zero) or a 182-byte one.
    uint8_t bRecord[kRecordSize] = {};
    uint16_t nNumber = 0;                  // 1-based position of the record in the file
    std::pmr::vector<tagDUMUENTRY> vDumu;  // density sections, empty for 182-byte records
    tagCNTLIST* pNext = nullptr;           // the node built before this one, owned by the list
};

// The compiler's control list: owns its nodes, newest first. The nodes and their
// density sections come from blocks the list holds and that grow by doubling, so a
// compile asks the heap a few times for all its records, not once per record. Freed
// iteratively, so a long list cannot exhaust the stack.
class CntList {
public:
    CntList() = default;
    CntList(const CntList&) = delete;
    CntList& operator=(const CntList&) = delete;
    ~CntList() { Clear(); }

    tagCNTLIST* Head() const { return m_pHead; }
    // A new empty node in the list's memory, not linked yet: Link puts it at the head,
    // Discard gives it up.
    tagCNTLIST* NewNode() {
        void* place = m_memory.allocate(sizeof(tagCNTLIST), alignof(tagCNTLIST));
        return new (place) tagCNTLIST(&m_memory);
    }
    void Link(tagCNTLIST* node) {
        node->pNext = m_pHead;
        m_pHead = node;
    }
    static void Discard(tagCNTLIST* node) { node->~tagCNTLIST(); }
    // Links a copy of a node built elsewhere.
    void Push(std::unique_ptr<tagCNTLIST> node) {
        tagCNTLIST* own = NewNode();
        std::copy(std::begin(node->bRecord), std::end(node->bRecord), own->bRecord);
        own->nNumber = node->nNumber;
        own->vDumu.assign(node->vDumu.begin(), node->vDumu.end());
        Link(own);
    }
    // Every node goes, and the memory with them.
    void Clear() {
        while (m_pHead != nullptr) {
            tagCNTLIST* node = m_pHead;
            m_pHead = node->pNext;
            Discard(node);
        }
        m_memory.release();
    }

private:
    // About 300 records in the first block.
    static constexpr size_t kFirstBlock = 64 * 1024;
    std::pmr::monotonic_buffer_resource m_memory{kFirstBlock};
    tagCNTLIST* m_pHead = nullptr;
};
