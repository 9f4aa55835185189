/*
 * Serves settings described by a fixed table from an .ini file that other programs may also write.
 * Readers look up the definition, let Refresh reload the file if it changed, and take a pending
 * text before the file's own. Setters only record a pending text and tell the listeners; nothing
 * reaches the disk until Save. Save applies the pending texts to a fresh read of the file, which
 * keeps what others wrote in the meantime.
 */
#include "platform/win/settings.h"

#include <algorithm>
#include <utility>

#include "platform/win/ascii_case.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/open_failed.h"
#include "platform/win/profile.h"
#include "platform/win/program_folder.h"

namespace zt {
bool SameSection(const SettingKey& a, const SettingKey& b) {
    return EqualsNoCase(a.section, b.section);
}

bool SameKey(const SettingKey& a, const SettingKey& b) {
    return SameSection(a, b) && EqualsNoCase(a.key, b.key);
}

// path is called anew at each refresh and save, so the file's location may change while the object
// lives.
Settings::Settings(std::span<const SettingDef> table, std::function<std::string()> path)
    : table_(table), path_(std::move(path)) {}

const SettingDef* Settings::Find(SettingKey key) const {
    for (const SettingDef& def : table_) {
        if (SameKey(def.key, key)) return &def;
    }
    return nullptr;
}

Settings::Hold::Hold(const Settings& settings) : settings_(settings) {
    // Only the outermost hold refreshes, and it does so before counting itself, because Refresh
    // returns at once while holds_ is above zero. Reads made under the hold then share one state
    // of the file.
    if (settings_.holds_ == 0) settings_.Refresh();
    ++settings_.holds_;
}

Settings::Hold::~Hold() { --settings_.holds_; }

void Settings::Refresh() const {
    if (holds_ > 0) return;
    // The file is small and read whole, as every profile read does: a change by another
    // writer is seen whatever the file system's clock.
    std::string path = WritePathNoCase(path_());
    const auto data = ReadWholeFile(path, kProfileLargest);
    std::string content = data ? std::string(data->begin(), data->end()) : std::string();
    // The text alone cannot tell an empty file from an unreadable one, as both give "", so
    // readability is compared as well.
    if (loaded_ && path == loadedPath_ && data.has_value() == readable_ && content == content_)
        return;

    // What each setting read before, to tell the listeners which ones another writer
    // changed.
    std::vector<std::string> before;
    // The first load has no earlier values to compare with, so it tells nobody.
    const bool tell = loaded_ && !listeners_.empty();
    if (tell) {
        // A missing key is recorded as a single NUL character, which keeps it apart from a key
        // stored with an empty text.
        for (const SettingDef& def : table_)
            before.push_back(Current(def).value_or(std::string(1, '\0')));
    }
    // A file that cannot be read gives the defaults, as a missing one does.
    file_ = ProfileText(content);
    content_ = std::move(content);
    readable_ = data.has_value();
    loadedPath_ = std::move(path);
    loaded_ = true;
    if (!tell) return;
    // The listeners are told only after all the loaded state is replaced, so a listener that reads
    // a setting gets the new value. A setting with a pending text compares equal before and after,
    // since Current prefers that text.
    for (size_t i = 0; i < table_.size(); ++i) {
        if (Current(table_[i]).value_or(std::string(1, '\0')) != before[i]) Notify(table_[i]);
    }
}

std::optional<std::string> Settings::Current(const SettingDef& def) const {
    const size_t index = IndexOf(def);
    // Pending entries pair an index into table_ with the text to store, and hide the file's value
    // until they are saved.
    for (const auto& [changed, text] : pending_) {
        if (changed == index) return text;
    }
    return file_.Find(def.key.section, def.key.key);
}

std::optional<std::string> Settings::Stored(SettingKey key) const {
    const SettingDef* def = Find(key);
    if (def == nullptr) return std::nullopt;
    Refresh();
    return Current(*def);
}

int32_t Settings::Int(SettingKey key) const {
    const SettingDef* def = Find(key);
    if (def == nullptr) return 0;
    Refresh();
    const auto text = Current(*def);
    // The default serves both for a missing key and for a stored text that does not start with a
    // number.
    return text ? ProfileInt(*text, def->defaultInt) : def->defaultInt;
}

std::string Settings::Text(SettingKey key) const {
    const SettingDef* def = Find(key);
    if (def == nullptr) return {};
    Refresh();
    if (auto text = Current(*def)) return std::move(*text);
    return def->type == SettingType::kText ? std::string(def->defaultText)
                                           : std::to_string(def->defaultInt);
}

int32_t Settings::Index(SettingKey key) const {
    const SettingDef* def = Find(key);
    if (def == nullptr || def->type != SettingType::kList) return -1;
    const int64_t value = Int(key);
    // With kIndexPlusOne a stored 3 is index 2, and a stored 0 becomes -1 and so no item. The
    // 64-bit type keeps the subtraction from overflowing at the lowest 32-bit value.
    const int64_t index = def->stored == StoredForm::kIndexPlusOne ? value - 1 : value;
    return index >= 0 && index < def->items ? static_cast<int32_t>(index) : -1;
}

bool Settings::Accepts(SettingKey key, int32_t value) const {
    const SettingDef* def = Find(key);
    if (def == nullptr) return false;
    switch (def->type) {
        case SettingType::kInt: return value >= def->min && value <= def->max;
        // A list is checked by its zero-based index, whatever its stored form: with 3 items, 0 to
        // 2 pass.
        case SettingType::kList: return value >= 0 && value < def->items;
        case SettingType::kText: return true;
    }
    return false;
}

bool Settings::Set(const SettingDef& def, std::string text) {
    Refresh();
    const auto stored = Current(def);
    // A missing key equals no text, not even an empty one, so setting it goes on to make a pending
    // entry.
    if (stored == text) return true;
    // A listener hears of what the readers see: a missing key set to its default
    // changes the file, not the value.
    const auto read = [&def](const std::optional<std::string>& t) {
        if (def.type == SettingType::kText) return t.value_or(std::string(def.defaultText));
        return std::to_string(t ? ProfileInt(*t, def.defaultInt) : def.defaultInt);
    };
    // Must come before text is moved into the pending entry.
    const bool changed = read(stored) != read(text);
    const size_t index = IndexOf(def);
    // Each setting has at most one pending entry; a later change replaces the text of the earlier
    // one.
    const auto pending = std::find_if(pending_.begin(), pending_.end(),
                                      [index](const auto& entry) { return entry.first == index; });
    if (pending != pending_.end()) {
        pending->second = std::move(text);
    } else {
        pending_.emplace_back(index, std::move(text));
    }
    // Told last, so that a listener reading the setting already finds the pending text.
    if (changed) Notify(def);
    return true;
}

bool Settings::SetInt(SettingKey key, int32_t value) {
    const SettingDef* def = Find(key);
    return def != nullptr && Set(*def, std::to_string(value));
}

bool Settings::SetText(SettingKey key, std::string_view text) {
    const SettingDef* def = Find(key);
    return def != nullptr && Set(*def, std::string(text));
}

bool Settings::SetIndex(SettingKey key, int32_t index) {
    const SettingDef* def = Find(key);
    if (def == nullptr || def->type != SettingType::kList) return false;
    // A negative index, which Index returns when no item fits, leaves the stored value alone and
    // still counts as success.
    if (index < 0) return true;
    return Set(*def, std::to_string(def->stored == StoredForm::kIndexPlusOne ? index + 1 : index));
}

bool Settings::Save() {
    if (pending_.empty()) return true;
    const std::string path = WritePathNoCase(path_());
    // Stays empty when there is no file yet, so the first save creates one from the pending texts
    // alone.
    ProfileText text;
    if (FindPathNoCase(path)) {
        // An existing file that cannot be read is not overwritten.
        const auto data = ReadWholeFile(path, kProfileLargest);
        if (!data) return false;
        text = ProfileText(*data);
    }
    for (const auto& [index, value] : pending_) {
        // The changes go into a local copy first, so a refused one leaves both the file and the
        // pending texts as they were.
        if (!text.Set(table_[index].key.section, table_[index].key.key, value)) return false;
    }
    if (!WriteFileAtomic(path, std::string_view(text.Content()))) return false;
    // Cleared only once the write has succeeded, so a failed Save can be tried again with nothing
    // lost.
    pending_.clear();
    // What was written is what the readers see now, with what others wrote before it.
    content_ = text.Content();
    file_ = std::move(text);
    // With the loaded state matching the written file, the next Refresh sees no difference and
    // does not report these changes a second time.
    readable_ = true;
    loadedPath_ = path;
    loaded_ = true;
    return true;
}

std::optional<std::string> Settings::UnreadFile() const {
    Refresh();
    // A missing file is no failure to report; only one that is there but could not be read gives
    // its path.
    if (readable_ || !FindPathNoCase(loadedPath_)) return std::nullopt;
    return loadedPath_;
}

int Settings::Subscribe(Listener listener) {
    // Ids only count up, so an old id does not remove a listener added later.
    const int id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void Settings::Unsubscribe(int id) { listeners_.erase(id); }

void Settings::Notify(const SettingDef& def) const {
    // A listener may subscribe or unsubscribe others while it is told.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        // The loop runs over a copy, which also keeps the running listener alive if it removes
        // itself. The lookup skips those removed since, and one added meanwhile waits for the next
        // change.
        if (listeners_.count(id) != 0) listener(def);
    }
}

SettingsListener::SettingsListener(Settings& settings, Settings::Listener listener)
    : settings_(&settings), id_(settings.Subscribe(std::move(listener))) {}

SettingsListener::~SettingsListener() { Reset(); }

// A null settings_ marks an object without a subscription, so the destructor of the moved-from
// object removes nothing.
SettingsListener::SettingsListener(SettingsListener&& other) noexcept
    : settings_(std::exchange(other.settings_, nullptr)), id_(other.id_) {}

SettingsListener& SettingsListener::operator=(SettingsListener&& other) noexcept {
    if (this != &other) {
        // The subscription held so far is ended before the other one is taken over, otherwise its
        // id would be lost and its listener would stay registered.
        Reset();
        settings_ = std::exchange(other.settings_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

// May be called repeatedly, as the pointer is cleared after the first time. The Settings object
// has to outlive the subscription, because it is reached through a plain pointer.
void SettingsListener::Reset() {
    if (settings_ != nullptr) settings_->Unsubscribe(id_);
    settings_ = nullptr;
}

void ReportUnreadSettings(const Settings& settings) {
    // Asking for the path also refreshes, so the message reflects the file's state now rather than
    // at the first load.
    if (const std::optional<std::string> path = settings.UnreadFile()) {
        MessageBox(OpenFailedText(*path) + "，使用默认设置", "信息", MB_OK | MB_ICONWARNING);
    }
}

}  // namespace zt
