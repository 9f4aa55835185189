#include "platform/win/file_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/win/atomic_file.h"

namespace zt {
namespace {

FileSetFault g_fault = nullptr;

constexpr std::string_view kJournalHead = "ZTSET 1";
constexpr std::string_view kJournalEnd = "END";
constexpr size_t kTempSuffix = 10;  // ".tmpXXXXXX"

int Injected(FileSetCall call) { return g_fault ? g_fault(call) : 0; }

// The CRC-32 (reflected, polynomial 0xEDB88320) eight bytes a step: table k gives the
// remainder of a byte followed by k zero bytes. A project's pictures run to megabytes,
// and a bit a step made the checksum the slowest part of a save.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables() {
    CrcTables t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        t[0][i] = crc;
    }
    for (size_t k = 1; k < t.size(); ++k) {
        for (uint32_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
    }
    return t;
}

constexpr CrcTables kCrcTables = MakeCrcTables();

// The running remainder after data, from crc (0xFFFFFFFF at the start of a file).
uint32_t Crc32Update(uint32_t crc, std::span<const uint8_t> data) {
    const auto& t = kCrcTables;
    const uint8_t* p = data.data();
    size_t n = data.size();
    for (; n >= 8; n -= 8, p += 8) {
        const uint32_t lo = crc ^ (p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
        crc = t[7][lo & 0xFFu] ^ t[6][(lo >> 8) & 0xFFu] ^ t[5][(lo >> 16) & 0xFFu] ^ t[4][lo >> 24] ^
              t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; n > 0; --n, ++p) crc = (crc >> 8) ^ t[0][(crc ^ *p) & 0xFFu];
    return crc;
}

uint32_t Crc32(std::span<const uint8_t> data) { return ~Crc32Update(0xFFFFFFFFu, data); }

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// One file of a commit as the journal lists it; paths are full, the journal keeps names.
struct Entry {
    std::string target;
    std::string temp;
    std::string backup;  // empty when the target did not exist
    uint64_t size = 0;
    uint32_t crc = 0;
    bool renamed = false;
};

bool Whole(const std::string& path, const Entry& e) {
    const auto bytes = ReadWholeFile(path);
    return bytes && bytes->size() == e.size && Crc32(*bytes) == e.crc;
}

// Writes data and then tail whole to fd and syncs it: 0, or the errno of the failing call.
int WriteAndSync(int fd, std::span<const uint8_t> data, std::span<const uint8_t> tail) {
    if (const int err = Injected(FileSetCall::Write)) return err;
    if (const int err = WriteAll(fd, data.data(), data.size())) return err;
    if (const int err = WriteAll(fd, tail.data(), tail.size())) return err;
    if (const int err = Injected(FileSetCall::Sync)) return err;
    return fsync(fd) == 0 ? 0 : errno;
}

// A new empty temporary "<path>.tmpXXXXXX": its descriptor, or -1 with errno set.
int MakeTemp(const std::string& path, std::string& temp) {
    temp = path + ".tmpXXXXXX";
    return mkostemp(temp.data(), O_CLOEXEC);
}

// Writes data and tail to a new temporary beside path, synced, with mode: 0 or an errno.
int Stage(const std::string& path, std::span<const uint8_t> data, unsigned mode, std::string& temp,
          std::span<const uint8_t> tail = {}) {
    const int fd = MakeTemp(path, temp);
    if (fd < 0) {
        temp.clear();
        return errno;
    }
    int err = fchmod(fd, static_cast<mode_t>(mode)) == 0 ? 0 : errno;
    if (err == 0) err = WriteAndSync(fd, data, tail);
    if (close(fd) != 0 && err == 0) err = errno;
    return err;
}

// Keeps the old target under a temporary name: a hard link, or a copy where the file
// system has none.
int Backup(const Entry& e, std::string& backup) {
    const int fd = MakeTemp(e.target, backup);
    if (fd < 0) {
        const int err = errno;
        backup.clear();
        return err;
    }
    close(fd);
    unlink(backup.c_str());
    if (link(e.target.c_str(), backup.c_str()) == 0) return 0;
    const auto old = ReadWholeFile(e.target);
    if (!old) return errno != 0 ? errno : EIO;
    return Stage(e.target, *old, ReplacementMode(e.target), backup);
}

// Puts every target back as it was and removes what the commit made.
void Undo(std::vector<Entry>& entries, const std::string& journal) {
    for (const Entry& e : entries) {
        if (!e.renamed) {
            if (!e.temp.empty()) unlink(e.temp.c_str());
            if (!e.backup.empty()) unlink(e.backup.c_str());
        } else if (!e.backup.empty()) {
            rename(e.backup.c_str(), e.target.c_str());
        } else {
            unlink(e.target.c_str());
        }
    }
    unlink(journal.c_str());
    SyncFolder(FolderOf(journal));
}

// The end of a commit whose files are all in place.
void Finish(const std::vector<Entry>& entries, const std::string& journal) {
    for (const Entry& e : entries) {
        if (!e.backup.empty()) unlink(e.backup.c_str());
    }
    unlink(journal.c_str());
    SyncFolder(FolderOf(journal));
}

std::string JournalText(const std::vector<Entry>& entries) {
    std::ostringstream out;
    out << kJournalHead << '\n';
    for (const Entry& e : entries) {
        out << e.size << ' ' << e.crc << ' ' << NameOf(e.target) << '\t' << NameOf(e.temp) << '\t'
            << (e.backup.empty() ? std::string() : NameOf(e.backup)) << '\n';
    }
    out << kJournalEnd << '\n';
    return out.str();
}

std::optional<std::vector<Entry>> ParseJournal(const std::string& journal) {
    const auto bytes = ReadWholeFile(journal);
    if (!bytes) return std::nullopt;
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    const std::string folder = FolderOf(journal) + "/";
    std::string line;
    if (!std::getline(in, line) || line != kJournalHead) return std::nullopt;
    std::vector<Entry> entries;
    while (std::getline(in, line)) {
        if (line == kJournalEnd) return entries;
        Entry e;
        std::istringstream fields(line);
        std::string target, temp, backup;
        if (!(fields >> e.size >> e.crc) || fields.get() != ' ' ||
            !std::getline(fields, target, '\t') || !std::getline(fields, temp, '\t')) {
            return std::nullopt;
        }
        std::getline(fields, backup);
        if (target.empty() || temp.empty()) return std::nullopt;
        e.target = folder + target;
        e.temp = folder + temp;
        if (!backup.empty()) e.backup = folder + backup;
        entries.push_back(std::move(e));
    }
    return std::nullopt;
}

void RemoveTemporaries(const std::string& folder, const std::vector<std::string>& names) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> doomed;
    while (const dirent* d = readdir(dir)) {
        const std::string_view name = d->d_name;
        for (const std::string& n : names) {
            if (name.size() == n.size() + kTempSuffix && name.starts_with(n) &&
                name.substr(n.size(), 4) == ".tmp") {
                doomed.push_back(folder + "/" + std::string(name));
                break;
            }
        }
    }
    closedir(dir);
    for (const std::string& path : doomed) unlink(path.c_str());
}

}  // namespace

FileSetFault SetFileSetFault(FileSetFault hook) {
    const FileSetFault previous = g_fault;
    g_fault = hook;
    return previous;
}

FileSetCommit::FileSetCommit(std::string journal) : journal_(std::move(journal)) {}

void FileSetCommit::Add(std::string target, std::vector<uint8_t> data,
                        std::span<const uint8_t> tail) {
    files_.push_back({std::move(target), std::move(data), tail});
}

bool FileSetCommit::Commit() {
    std::vector<Entry> entries;
    const std::string folder = FolderOf(journal_);
    const auto fail = [&](int err) {
        error_ = std::strerror(err);
        Undo(entries, journal_);
        return false;
    };
    for (const File& f : files_) {
        const std::string name = NameOf(f.target);
        if (FolderOf(f.target) != folder || name.find_first_of("\t\n") != std::string::npos) {
            return fail(EINVAL);
        }
        Entry& e = entries.emplace_back();
        e.target = f.target;
        e.size = f.data.size() + f.tail.size();
        e.crc = ~Crc32Update(Crc32Update(0xFFFFFFFFu, f.data), f.tail);
        if (const int err = Stage(f.target, f.data, ReplacementMode(f.target), e.temp, f.tail)) {
            return fail(err);
        }
        if (Exists(f.target)) {
            if (const int err = Backup(e, e.backup)) return fail(err);
        }
    }
    const std::string text = JournalText(entries);
    std::string journalTemp;
    int err = Stage(journal_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()},
                    ReplacementMode(journal_), journalTemp);
    if (err == 0) err = Injected(FileSetCall::Rename);
    if (err == 0 && rename(journalTemp.c_str(), journal_.c_str()) != 0) err = errno;
    if (err != 0) {
        if (!journalTemp.empty()) unlink(journalTemp.c_str());
        return fail(err);
    }
    if ((err = Injected(FileSetCall::Sync)) != 0 || (err = SyncFolder(folder)) != 0) {
        return fail(err);
    }
    for (Entry& e : entries) {
        if ((err = Injected(FileSetCall::Rename)) != 0) return fail(err);
        if (rename(e.temp.c_str(), e.target.c_str()) != 0) return fail(errno);
        e.renamed = true;
    }
    if ((err = Injected(FileSetCall::Sync)) != 0 || (err = SyncFolder(folder)) != 0) {
        return fail(err);
    }
    Finish(entries, journal_);
    return true;
}

void RecoverFileSet(const std::string& journal, std::span<const std::string> targets) {
    if (Exists(journal)) {
        if (auto entries = ParseJournal(journal)) {
            bool whole = true;
            for (Entry& e : *entries) {
                e.renamed = !Exists(e.temp);
                if (!Whole(e.renamed ? e.target : e.temp, e)) whole = false;
            }
            if (whole) {
                for (const Entry& e : *entries) {
                    // Left for a later try, journal and temporaries with it: going on
                    // would leave a mix of the two sets.
                    if (!e.renamed && rename(e.temp.c_str(), e.target.c_str()) != 0) return;
                }
                SyncFolder(FolderOf(journal));
                Finish(*entries, journal);
            } else {
                Undo(*entries, journal);
            }
        } else {
            unlink(journal.c_str());
        }
    }
    std::vector<std::string> names{NameOf(journal)};
    for (const std::string& t : targets) names.push_back(NameOf(t));
    RemoveTemporaries(FolderOf(journal), names);
}

}  // namespace zt
