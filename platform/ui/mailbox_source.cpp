#include "platform/ui/mailbox_source.h"

#include <algorithm>
#include <vector>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include "platform/ipc/mailbox_send_serving.h"

namespace zt::ui {
namespace {

// The started sources of this program, served while it sends (GUI thread only). Never
// destroyed: sources that are themselves statics (the programs' tip windows) close after
// every function-local static is gone, and still take themselves off the list.
std::vector<MailboxSource*>& StartedSources() {
    static auto* sources = new std::vector<MailboxSource*>;
    return *sources;
}

}  // namespace

class MailboxSource::Watch : public wxEventLoopSourceHandler {
public:
    explicit Watch(MailboxSource* owner) : owner_(owner) {}
    void OnReadWaiting() override { owner_->HandlePending(); }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}

private:
    MailboxSource* owner_;
};

MailboxSource::MailboxSource() = default;

MailboxSource::~MailboxSource() { Close(); }

bool MailboxSource::Listen(std::string_view name) {
    Close();
    return receiver_.Listen(name);
}

bool MailboxSource::Start(MailboxReceiver::Handler handler) {
    Stop();
    if (!IsListening() || !handler) return false;
    auto watch = std::make_unique<Watch>(this);
    wxEventLoopSource* source = wxEventLoopBase::AddSourceForFD(receiver_.Fd(), watch.get(), wxEVENT_SOURCE_INPUT);
    if (source == nullptr) return false;
    handler_ = std::move(handler);
    watch_ = std::move(watch);
    source_.reset(source);
    StartedSources().push_back(this);
    return true;
}

void MailboxSource::Stop() {
    if (!source_) return;
    auto& started = StartedSources();
    started.erase(std::remove(started.begin(), started.end(), this), started.end());
    source_.reset();  // removes the watch from the loop
    // The handler may be the one running now (Stop from inside it): the watch and the
    // handler die with this object or the next Start, not here.
}

void MailboxSource::Close() {
    Stop();
    receiver_.Close();
}

void MailboxSource::HandlePending() {
    // A copy: the handler may Start this source again with another handler.
    const MailboxReceiver::Handler handler = handler_;
    receiver_.HandlePending(handler);
}

SendResult SendCopyData(std::string_view name, uint32_t dwData, std::span<const uint8_t> bytes, int timeoutMs,
                        int32_t* result) {
    std::vector<ServedMailbox> served;
    for (MailboxSource* source : StartedSources()) {
        served.push_back({&source->receiver_, [source](const COPYDATASTRUCT& m) -> LRESULT {
                              const MailboxReceiver::Handler handler = source->handler_;
                              return handler ? handler(m) : 0;
                          }});
    }
    return MailboxSendServing(name, dwData, bytes, served, result, timeoutMs);
}

}  // namespace zt::ui
