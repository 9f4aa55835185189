/*
 * Keeps a document's listeners and passes each change on to them. The list holds bare pointers it
 * does not own, so a listener must be removed before it is destroyed.
 */
#include "korvane/document/doc_change.h"

#include <algorithm>

namespace korvane {

void DocListeners::Add(DocListener* listener) {
    if (listener == nullptr) return;
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) {
        m_listeners.push_back(listener);
    }
}

void DocListeners::Remove(DocListener* listener) { std::erase(m_listeners, listener); }

void DocListeners::Notify(const DocChange& change) const {
    // A copy, because a listener's call may change m_listeners during the loop; one added
    // meanwhile is first told of the next change.
    const std::vector<DocListener*> listeners = m_listeners;
    for (DocListener* listener : listeners) {
        // One removed by an earlier listener's call is no longer told.
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) {
            listener->OnDocChanged(change);
        }
    }
}

}  // namespace korvane
