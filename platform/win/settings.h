#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win/profile_text.h"

// A program's settings file (zt.ini) behind one table of declared settings. Every
// setting is declared once: where it lives, its type, the default a missing key gives,
// the values a dialog may set and how a list choice is stored. Values are read with
// profile semantics (an integer is the leading decimal number of the text) and a value
// outside its range or list reads as stored and stays so until something sets it.
namespace zt {

struct SettingKey {
    std::string_view section;
    std::string_view key;
};

// Whether two keys lie in one section, and whether they name one setting: names match
// case-insensitively, as in the file.
bool SameSection(const SettingKey& a, const SettingKey& b);
bool SameKey(const SettingKey& a, const SettingKey& b);

enum class SettingType : uint8_t {
    kInt,   // a number, within min..max when a dialog sets it
    kList,  // a choice among `items` entries of a list, stored as `stored` says
    kText,  // any text
};

// How a list stores its choice: the index of the entry, or the index + 1.
enum class StoredForm : uint8_t { kIndex, kIndexPlusOne };

struct SettingDef {
    SettingKey key;
    SettingType type = SettingType::kInt;
    int32_t defaultInt = 0;
    std::string_view defaultText;
    int32_t min = std::numeric_limits<int32_t>::min();
    int32_t max = std::numeric_limits<int32_t>::max();
    int32_t items = 0;
    StoredForm stored = StoredForm::kIndex;
};

// Declarations, for tables that read like a list of settings.
constexpr SettingDef IntSetting(SettingKey key, int32_t def,
                                int32_t min = std::numeric_limits<int32_t>::min(),
                                int32_t max = std::numeric_limits<int32_t>::max()) {
    return SettingDef{key, SettingType::kInt, def, {}, min, max, 0, StoredForm::kIndex};
}
// A check box: 0 or 1, read as "not 0".
constexpr SettingDef FlagSetting(SettingKey key, int32_t def) { return IntSetting(key, def, 0, 1); }
constexpr SettingDef ListSetting(SettingKey key, int32_t def, int32_t items, StoredForm stored) {
    return SettingDef{key, SettingType::kList, def, {}, 0, 0, items, stored};
}
constexpr SettingDef TextSetting(SettingKey key, std::string_view def) {
    return SettingDef{key, SettingType::kText, 0, def, 0, 0, 0, StoredForm::kIndex};
}

class Settings {
public:
    using Listener = std::function<void(const SettingDef&)>;

    // The settings of table, kept in the file that path() names (asked anew before
    // each read, so that a program folder set later is followed). Nothing is read yet.
    Settings(std::span<const SettingDef> table, std::function<std::string()> path);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    std::span<const SettingDef> Table() const { return table_; }
    // The declaration of a key, found case-insensitively; null when undeclared.
    const SettingDef* Find(SettingKey key) const;

    // The value as the readers take it: the declared default when the key is missing,
    // else the stored text (Int: its leading number, the default without one).
    int32_t Int(SettingKey key) const;
    bool Flag(SettingKey key) const { return Int(key) != 0; }
    std::string Text(SettingKey key) const;
    // The stored text, nullopt when the key is missing.
    std::optional<std::string> Stored(SettingKey key) const;
    // A list's entry: the stored choice as an index, -1 when it names no entry.
    int32_t Index(SettingKey key) const;
    // True when a dialog may set value (an Int within its range, a list index of an entry).
    bool Accepts(SettingKey key, int32_t value) const;

    // Changes, kept in memory until Save; each listener hears of a change once, when the
    // value really changes. An undeclared key is not set (false).
    bool SetInt(SettingKey key, int32_t value);
    bool SetText(SettingKey key, std::string_view text);
    // A list's choice by index; -1 (nothing chosen, as a list shows a stored value that
    // names no entry) keeps the stored value as it is.
    bool SetIndex(SettingKey key, int32_t index);

    // Writes the changes into the file as it is on disk now, every other line kept, through
    // a temporary file renamed into place; keys new to the file are added in the order
    // they were set. False, and the old file whole, when the file cannot be read or
    // written; the changes stay pending then.
    bool Save();

    // The settings file when it is there but cannot be read (larger than any settings
    // file, or no regular file): every setting then reads its default and nothing is
    // saved into it. nullopt otherwise.
    std::optional<std::string> UnreadFile() const;

    // Listeners hear of every change: one set here, a save elsewhere seen at the next read.
    int Subscribe(Listener listener);
    void Unsubscribe(int id);

    // While a hold lives, reads take the file as it was when the first hold began, read
    // once: a run that reads many settings (a compile) reads the file once and sees one
    // state of it throughout. Changes set or saved meanwhile are seen as always.
    class Hold {
    public:
        explicit Hold(const Settings& settings);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        const Settings& settings_;
    };

private:
    // Takes the file again when its name or content changed since the last read.
    void Refresh() const;
    std::optional<std::string> Current(const SettingDef& def) const;
    bool Set(const SettingDef& def, std::string text);
    void Notify(const SettingDef& def) const;
    size_t IndexOf(const SettingDef& def) const {
        return static_cast<size_t>(&def - table_.data());
    }

    std::span<const SettingDef> table_;
    std::function<std::string()> path_;
    mutable bool loaded_ = false;
    mutable std::string loadedPath_;
    mutable bool readable_ = false;
    mutable std::string content_;
    mutable ProfileText file_;
    mutable int holds_ = 0;
    // Changed values not saved yet, by the index of their declaration, in the order they
    // were first set.
    std::vector<std::pair<size_t, std::string>> pending_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 1;
};

// A listener that hears of the changes of a settings object while it lives, for owners
// that end before the settings do (windows).
class SettingsListener {
public:
    SettingsListener(Settings& settings, Settings::Listener listener);
    ~SettingsListener();
    SettingsListener(SettingsListener&& other) noexcept;
    SettingsListener& operator=(SettingsListener&& other) noexcept;

private:
    void Reset();

    Settings* settings_;
    int id_;
};

// Tells the person, when the settings file cannot be read, that the program goes on
// with the defaults ("<path>: 打开文件失败，使用默认设置").
void ReportUnreadSettings(const Settings& settings);

}  // namespace zt
