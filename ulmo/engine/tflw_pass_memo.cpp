/*
 * Packs the records and cam codes of all passes into two shared lists, each pass holding an offset
 * and count into them. Per pass, Records is filled before Note copies it; Take then replays the
 * notes in that order.
 */
#include "ulmo/engine/tflw_pass_memo.h"

void CTflwPassMemo::Clear() {
    passes_.clear();
    acts_.clear();
    cams_.clear();
    next_ = 0;
}

std::vector<tagACTINFO>& CTflwPassMemo::Records() {
    records_.clear();
    return records_;
}

void CTflwPassMemo::Note(const Key& key, const CCam& cam, int camsBefore, bool elastic,
                         bool backed, bool extra) {
    Pass pass{key};
    pass.firstAct = static_cast<uint32_t>(acts_.size());
    pass.acts = static_cast<uint32_t>(records_.size());
    acts_.insert(acts_.end(), records_.begin(), records_.end());
    pass.firstCam = static_cast<uint32_t>(cams_.size());
    // With camsBefore 5 and 8 codes now, 5, 6 and 7 are copied.
    for (int i = camsBefore; i < cam.GetCodeInfoSize(); ++i) {
        tagCODEINFO info{};
        cam.GetCodeInfo(info, i);
        cams_.push_back(info);
        ++pass.cams;
    }
    pass.elastic = elastic;
    pass.backed = backed;
    pass.extra = extra;
    passes_.push_back(pass);
}

const CTflwPassMemo::Pass* CTflwPassMemo::Take(const Key& key) {
    // A mismatch leaves next_ in place, so the same note is compared again on the next call.
    if (next_ >= passes_.size() || !(passes_[next_].key == key)) return nullptr;
    return &passes_[next_++];
}

std::span<const tagACTINFO> CTflwPassMemo::Acts(const Pass& pass) const {
    // The view holds only until Note or Clear changes acts_.
    return {acts_.data() + pass.firstAct, pass.acts};
}

std::span<const tagCODEINFO> CTflwPassMemo::Cams(const Pass& pass) const {
    return {cams_.data() + pass.firstCam, pass.cams};
}
