#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "libs/machine_records/control_records.h"

// A node of the control list: one record, newest node first.
struct tagCNTLIST {
    static constexpr int kRecordSize = kConLineSize;  // room for either record form

    // A 128-byte record in the first 128 bytes (the rest zero) or a 182-byte one.
    uint8_t bRecord[kRecordSize] = {};
    uint16_t nNumber = 0;               // 1-based position of the record in the file
    std::vector<tagDUMUENTRY> vDumu;    // density sections, empty for 182-byte records
    tagCNTLIST* pNext = nullptr;        // the node built before this one, owned by the list
};

// The compiler's control list: owns its nodes, newest first. Freed iteratively, so a
// long list cannot exhaust the stack.
class CntList {
public:
    CntList() = default;
    CntList(const CntList&) = delete;
    CntList& operator=(const CntList&) = delete;
    ~CntList() { Clear(); }

    tagCNTLIST* Head() const { return m_pHead; }
    // Links the node at the head.
    void Push(std::unique_ptr<tagCNTLIST> node) {
        node->pNext = m_pHead;
        m_pHead = node.release();
    }
    // Unlinks the head node and hands it to the caller; null when empty.
    std::unique_ptr<tagCNTLIST> Pop() {
        tagCNTLIST* node = m_pHead;
        if (node != nullptr) {
            m_pHead = node->pNext;
            node->pNext = nullptr;
        }
        return std::unique_ptr<tagCNTLIST>(node);
    }
    void Clear() {
        while (m_pHead != nullptr) Pop();
    }

private:
    tagCNTLIST* m_pHead = nullptr;
};
