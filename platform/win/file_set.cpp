#include "platform/win/file_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/win/ascii_case.h"
#include "platform/win/atomic_file.h"
#include "platform/win/program_folder.h"
#include "platform/win/regular_file.h"

namespace zt {
namespace {

FileSetFault g_fault = nullptr;

// The last line holds the CRC-32 of every byte before it: a journal cut short or with
// one bit changed names nothing to act on.
constexpr std::string_view kJournalHead = "ZTSET 2";
constexpr std::string_view kJournalEnd = "END ";
constexpr size_t kTempSuffix = 10;  // ".tmpXXXXXX"
// The widest line of a journal but for its names: two numbers of 64 and 32 bits, a
// space after each, two tabs and the line's end.
constexpr size_t kLineFixed = 20 + 1 + 10 + 1 + 2 + 1;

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

constexpr size_t kHoleBlock = 4096;

bool AllZero(const uint8_t* p, size_t n) {
    return n > 0 && p[0] == 0 && std::memcmp(p, p + 1, n - 1) == 0;
}

#if defined(__x86_64__)
// The remainder of n bytes (at least 64, a multiple of 16) by carry-less multiplication:
// four 16-byte lanes are folded forward 64 bytes a step, then into one lane, which is
// reduced to 64 bits and by Barrett reduction to the 32-bit remainder. The constants
// are x^k mod P for the folding distances (k1, k2: 64 bytes; k3, k4: 16 bytes; k5: the
// 64-bit step), and P and floor(x^64 / P) for the reduction, all bit-reflected.
#define ZT_FOLDING __attribute__((target("pclmul,sse4.1")))

ZT_FOLDING __m128i Load16(const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// One lane folded forward by the distance of k and added to the bytes there.
ZT_FOLDING __m128i Fold(__m128i lane, __m128i k, __m128i next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(lane, k, 0x00), _mm_clmulepi64_si128(lane, k, 0x11)),
                         next);
}

ZT_FOLDING uint32_t Crc32Folded(uint32_t crc, const uint8_t* p, size_t n) {
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    __m128i x1 = _mm_xor_si128(Load16(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load16(p + 16);
    __m128i x3 = Load16(p + 32);
    __m128i x4 = Load16(p + 48);
    p += 64;
    n -= 64;
    for (; n >= 64; n -= 64, p += 64) {
        x1 = Fold(x1, k1k2, Load16(p));
        x2 = Fold(x2, k1k2, Load16(p + 16));
        x3 = Fold(x3, k1k2, Load16(p + 32));
        x4 = Fold(x4, k1k2, Load16(p + 48));
    }
    x1 = Fold(x1, k3k4, x2);
    x1 = Fold(x1, k3k4, x3);
    x1 = Fold(x1, k3k4, x4);
    for (; n >= 16; n -= 16, p += 16) x1 = Fold(x1, k3k4, Load16(p));
    // 128 bits to 64.
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00), _mm_srli_si128(x1, 4));
    // Barrett reduction to 32.
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}
#undef ZT_FOLDING

bool CanFold() {
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}
#endif

// The remainder: by folding where the processor can and the data is long, eight bytes
// a step by the tables otherwise and for the rest.
uint32_t Crc32Bytes(uint32_t crc, const uint8_t* p, size_t n) {
#if defined(__x86_64__)
    if (n >= 64 && CanFold()) {
        const size_t folded = n & ~size_t{15};
        crc = Crc32Folded(crc, p, folded);
        p += folded;
        n -= folded;
    }
#endif
    const auto& t = kCrcTables;
    for (; n >= 8; n -= 8, p += 8) {
        const uint32_t lo = crc ^ (p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
        crc = t[7][lo & 0xFFu] ^ t[6][(lo >> 8) & 0xFFu] ^ t[5][(lo >> 16) & 0xFFu] ^ t[4][lo >> 24] ^
              t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; n > 0; --n, ++p) crc = (crc >> 8) ^ t[0][(crc ^ *p) & 0xFFu];
    return crc;
}

// The remainder after a block of zeros, from the one before, a byte of it a table: the
// step is linear in the remainder. A library file is mostly empty grids.
using ZeroBlockTables = std::array<std::array<uint32_t, 256>, 4>;

const ZeroBlockTables& ZeroBlockCrc() {
    static const ZeroBlockTables tables = [] {
        static const std::array<uint8_t, kHoleBlock> zeros{};
        std::array<uint32_t, 32> bit{};
        for (size_t i = 0; i < bit.size(); ++i) bit[i] = Crc32Bytes(1u << i, zeros.data(), zeros.size());
        ZeroBlockTables t{};
        for (size_t k = 0; k < t.size(); ++k) {
            for (uint32_t v = 0; v < 256; ++v) {
                for (size_t b = 0; b < 8; ++b) {
                    if ((v >> b) & 1u) t[k][v] ^= bit[8 * k + b];
                }
            }
        }
        return t;
    }();
    return tables;
}

// The running remainder after data, from crc (0xFFFFFFFF at the start of a file).
uint32_t Crc32Update(uint32_t crc, std::span<const uint8_t> data) {
    const uint8_t* p = data.data();
    size_t n = data.size();
    for (; n >= kHoleBlock; n -= kHoleBlock, p += kHoleBlock) {
        if (AllZero(p, kHoleBlock)) {
            const ZeroBlockTables& z = ZeroBlockCrc();
            crc = z[0][crc & 0xFFu] ^ z[1][(crc >> 8) & 0xFFu] ^ z[2][(crc >> 16) & 0xFFu] ^ z[3][crc >> 24];
        } else {
            crc = Crc32Bytes(crc, p, kHoleBlock);
        }
    }
    return Crc32Bytes(crc, p, n);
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
// A file the set removes has no temporary, and a backup, size and checksum 0.
struct Entry {
    std::string target;
    std::string temp;
    std::string backup;  // empty when the target did not exist
    uint64_t size = 0;
    uint32_t crc = 0;
    bool renamed = false;  // the temporary is in place, or the target removed

    bool Removal() const { return temp.empty(); }
};

// Reads the first size bytes of fd a piece at a time and hands each to take(piece, at),
// which returns false to stop: false when a read failed or take stopped.
template <class Take>
bool ReadPieces(int fd, uint64_t size, Take take) {
    std::vector<uint8_t> piece(std::min<uint64_t>(size, 1u << 16));
    for (uint64_t at = 0; at < size; at += piece.size()) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(piece.size(), size - at));
        if (!PreadAll(fd, piece.data(), n, at) || !take(std::span<const uint8_t>(piece.data(), n), at)) {
            return false;
        }
    }
    return true;
}

// The checksum of the first size bytes of fd; nullopt when they cannot be read.
std::optional<uint32_t> CrcOf(int fd, uint64_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    const bool read = ReadPieces(fd, size, [&](std::span<const uint8_t> piece, uint64_t) {
        crc = Crc32Update(crc, piece);
        return true;
    });
    if (!read) return std::nullopt;
    return ~crc;
}

// True when target is a regular file that holds exactly the first size bytes of fd; reads
// both up to the first difference.
bool SameAsWritten(int fd, uint64_t size, const std::string& target) {
    RegularFile old;
    if (!old.Open(target, size) || old.Size() != size) return false;
    std::vector<uint8_t> theirs;
    return ReadPieces(fd, size, [&](std::span<const uint8_t> mine, uint64_t at) {
        theirs.resize(mine.size());
        return PreadAll(old.Fd(), theirs.data(), mine.size(), at) &&
               std::memcmp(mine.data(), theirs.data(), mine.size()) == 0;
    });
}

// True when path is a regular file of the entry's size and checksum; reads no more than
// that size.
bool Whole(const std::string& path, const Entry& e) {
    RegularFile file;
    return file.Open(path, e.size) && file.Size() == e.size && CrcOf(file.Fd(), e.size) == e.crc;
}

// What a target of the set is before the commit.
enum class Before {
    None,       // no file of its name
    Unchanged,  // a regular file of exactly the bytes the set writes: it stays
    Other,      // any other file
};

// What target is against data and then tail. Reads no more than that size, a piece at a
// time; a target that is not there is found by that one open.
Before Compare(const std::string& target, std::span<const uint8_t> data,
               std::span<const uint8_t> tail) {
    const uint64_t size = data.size() + tail.size();
    RegularFile file;
    if (!file.Open(target, size)) return errno == ENOENT ? Before::None : Before::Other;
    if (file.Size() != size) return Before::Other;
    std::vector<uint8_t> piece(std::min<uint64_t>(size, 1u << 16));
    uint64_t at = 0;
    for (const std::span<const uint8_t> part : {data, tail}) {
        for (size_t from = 0; from < part.size();) {
            const size_t n = std::min(piece.size(), part.size() - from);
            if (!PreadAll(file.Fd(), piece.data(), n, at) ||
                std::memcmp(piece.data(), part.data() + from, n) != 0) {
                return Before::Other;
            }
            from += n;
            at += n;
        }
    }
    return Before::Unchanged;
}

// Writes part to the new, empty file fd at offset at, leaving out every whole block of
// zeros (the file's size is set at the end): a hole reads as zeros and costs the disk
// nothing, and a library that is mostly empty makes most of a project's bytes. 0, or
// the errno of the failing call.
int WriteSparse(int fd, std::span<const uint8_t> part, uint64_t at) {
    size_t from = 0;
    while (from < part.size()) {
        // The run up to the next block edge of the file, then whole blocks.
        const size_t step = std::min<size_t>(part.size() - from, kHoleBlock - (at + from) % kHoleBlock);
        const uint8_t* p = part.data() + from;
        if (step == kHoleBlock && AllZero(p, step)) {
            from += step;
            continue;
        }
        size_t run = step;
        while (from + run < part.size()) {
            const size_t next = std::min<size_t>(part.size() - from - run, kHoleBlock);
            if (next == kHoleBlock && AllZero(p + run, next)) break;
            run += next;
        }
        if (lseek(fd, static_cast<off_t>(at + from), SEEK_SET) < 0) return errno;
        if (const int err = WriteAll(fd, p, run)) return err;
        from += run;
    }
    return 0;
}

// Writes data and then tail whole to the new, empty file fd and starts writing them
// out, so that the syncs of a set find them on their way: 0, or the errno of the
// failing call.
int WriteOut(int fd, std::span<const uint8_t> data, std::span<const uint8_t> tail) {
    if (const int err = Injected(FileSetCall::Write)) return err;
    if (const int err = WriteSparse(fd, data, 0)) return err;
    if (const int err = WriteSparse(fd, tail, data.size())) return err;
    if (ftruncate(fd, static_cast<off_t>(data.size() + tail.size())) != 0) return errno;
    sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return 0;
}

// The files a commit has written and not yet synced: each is synced once, all of them
// one after another when the set is whole, and closed.
class Unsynced {
public:
    Unsynced() = default;
    ~Unsynced() { CloseAll(); }
    Unsynced(const Unsynced&) = delete;
    Unsynced& operator=(const Unsynced&) = delete;

    void Add(int fd) { fds_.push_back(fd); }
    void CloseAll() {
        for (const int fd : fds_) close(fd);
        fds_.clear();
    }
    // 0, or the errno of the first sync or close that failed.
    int SyncAll() {
        int err = 0;
        for (const int fd : fds_) {
            if (err == 0) err = Injected(FileSetCall::Sync);
            if (err == 0 && fsync(fd) != 0) err = errno;
            if (close(fd) != 0 && err == 0) err = errno;
        }
        fds_.clear();
        return err;
    }

private:
    std::vector<int> fds_;
};

// The folder of a commit, opened at its first sync and kept for the second.
class FolderSyncs {
public:
    explicit FolderSyncs(std::string folder) : folder_(std::move(folder)) {}
    ~FolderSyncs() {
        if (fd_ >= 0) close(fd_);
    }
    FolderSyncs(const FolderSyncs&) = delete;
    FolderSyncs& operator=(const FolderSyncs&) = delete;

    // Makes the renames in the folder durable: 0, or the errno of the failing call.
    int Sync() {
        if (const int err = Injected(FileSetCall::Sync)) return err;
        if (fd_ < 0 && (fd_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0) {
            return errno;
        }
        return fsync(fd_) == 0 ? 0 : errno;
    }

private:
    std::string folder_;
    int fd_ = -1;
};

// Makes a new "<path>.tmpXXXXXX" (letters and digits) with make(name), which returns
// true when it made it and otherwise sets errno; a name already taken gives way to
// another. 0 with temp the name made, or the errno of the failure with temp empty.
template <class Make>
int MakeTemp(const std::string& path, std::string& temp, Make make) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937 pick{std::random_device{}()};
    std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
    int err = EEXIST;
    for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
        temp = path + ".tmp";
        for (size_t k = 0; k < kTempSuffix - 4; ++k) temp += kLetters[letter(pick)];
        if (make(temp)) return 0;
        err = errno;
    }
    temp.clear();
    return err;
}

// The permission bits of the file path names (through a link), which its replacement
// keeps; nullopt when there is none.
std::optional<mode_t> ModeOf(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return st.st_mode & 07777;
}

// Writes data and tail to a new temporary beside path, to be synced with the set: 0 or
// an errno. The temporary takes the permission bits kept (those of path's file), else
// 0644 minus the umask, which the system applies as it makes the file.
int Stage(const std::string& path, std::span<const uint8_t> data, std::string& temp,
          Unsynced& unsynced, std::optional<mode_t> kept, std::span<const uint8_t> tail = {}) {
    int fd = -1;
    const int err = MakeTemp(path, temp, [&](const std::string& name) {
        fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kept ? 0600 : 0644);
        return fd >= 0;
    });
    if (err != 0) return err;
    unsynced.Add(fd);
    if (kept && fchmod(fd, *kept) != 0) return errno;
    return WriteOut(fd, data, tail);
}

// Keeps the old target under a new temporary name: a hard link, or a copy where the file
// system has none.
int Backup(const Entry& e, std::string& backup, Unsynced& unsynced) {
    const int err = MakeTemp(e.target, backup, [&](const std::string& name) {
        return link(e.target.c_str(), name.c_str()) == 0;
    });
    if (err == 0) return 0;
    // The program's own file, about to be replaced: kept whole, whatever its size.
    const auto old = ReadWholeFile(e.target, std::numeric_limits<size_t>::max());
    if (!old) return errno != 0 ? errno : EIO;
    return Stage(e.target, *old, backup, unsynced, ModeOf(e.target));
}

// Puts every target back as it was and removes what the commit made: false, with the
// journal and every copy left, when an old file cannot be put back now. The copies go
// only once every old file is in place.
bool Undo(const std::vector<Entry>& entries, const std::string& journal) {
    for (const Entry& e : entries) {
        if (!e.renamed) continue;
        // A backup already gone was put back by an undo cut short before.
        if (!e.backup.empty() ? rename(e.backup.c_str(), e.target.c_str()) != 0 && errno != ENOENT
                              : unlink(e.target.c_str()) != 0 && errno != ENOENT) {
            return false;
        }
    }
    SyncFolder(FolderOf(journal));
    for (const Entry& e : entries) {
        if (e.renamed) continue;
        if (!e.temp.empty()) unlink(e.temp.c_str());
        if (!e.backup.empty()) unlink(e.backup.c_str());
    }
    unlink(journal.c_str());
    SyncFolder(FolderOf(journal));
    return true;
}

// The end of a commit whose files are all in place: the backups go, and the journal
// (none: empty). What it removes need not be durable: a journal that comes back finds
// every file in place and is finished again, and the backups it names go with it; a
// backup no journal names goes as a temporary of the set at the next recovery.
void Finish(const std::vector<Entry>& entries, const std::string& journal) {
    for (const Entry& e : entries) {
        if (!e.backup.empty()) unlink(e.backup.c_str());
    }
    if (!journal.empty()) unlink(journal.c_str());
}

std::string JournalText(const std::vector<Entry>& entries) {
    std::ostringstream out;
    out << kJournalHead << '\n';
    for (const Entry& e : entries) {
        out << e.size << ' ' << e.crc << ' ' << NameOf(e.target) << '\t' << NameOf(e.temp) << '\t'
            << (e.backup.empty() ? std::string() : NameOf(e.backup)) << '\n';
    }
    std::string text = out.str();
    const uint32_t crc = Crc32({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    return text + std::string(kJournalEnd) + std::to_string(crc) + '\n';
}

// The largest journal of a set of these targets: each listed once, with its temporary
// and backup.
uint64_t MaxJournalSize(std::span<const std::string> targets) {
    uint64_t size = kJournalHead.size() + 1 + kJournalEnd.size() + 10 + 1;
    for (const std::string& t : targets) {
        size += kLineFixed + 3 * NameOf(t).size() + 2 * kTempSuffix;
    }
    return size;
}

// A whole number of the type's range in decimal digits alone.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) &&
           ec == std::errc() && end == text.data() + text.size();
}

// True when the names are equal, or with anyCase equal but for the letter case of the
// extension: the rest of a name is the project's own, and another project's file may
// differ from it in case alone.
bool SameName(std::string_view a, std::string_view b, bool anyCase) {
    return anyCase ? EqualsButExtensionCase(a, b) : a == b;
}

// A name of the set, and with anyCase its one spelling in the folder (nullopt: none is
// there), which alone a journal may name.
struct SetName {
    std::string name;
    std::optional<std::string> onDisk;
};

// True when name is the temporary "<target>.tmpXXXXXX" of the target name.
bool IsTempOf(std::string_view name, std::string_view target) {
    if (name.size() != target.size() + kTempSuffix || !name.starts_with(target) ||
        name.substr(target.size(), 4) != ".tmp") {
        return false;
    }
    const std::string_view rest = name.substr(target.size() + 4);
    return std::all_of(rest.begin(), rest.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// One line of a journal: the target must be a name of the set, as it is spelt in the
// folder when it is there, listed once, and the temporary and backup its own (a removal:
// no temporary, a backup, size and checksum 0); else nullopt.
std::optional<Entry> ParseLine(std::string_view line, const std::string& folder,
                               const std::vector<SetName>& names, std::vector<bool>& seen,
                               bool anyCase) {
    const size_t s1 = line.find(' ');
    const size_t s2 = s1 == std::string_view::npos ? s1 : line.find(' ', s1 + 1);
    if (s2 == std::string_view::npos) return std::nullopt;
    Entry e;
    if (!ParseNumber(line.substr(0, s1), e.size) ||
        !ParseNumber(line.substr(s1 + 1, s2 - s1 - 1), e.crc)) {
        return std::nullopt;
    }
    const std::string_view fields = line.substr(s2 + 1);
    const size_t t1 = fields.find('\t');
    const size_t t2 = t1 == std::string_view::npos ? t1 : fields.find('\t', t1 + 1);
    if (t2 == std::string_view::npos) return std::nullopt;
    const std::string target(fields.substr(0, t1));
    const std::string_view temp = fields.substr(t1 + 1, t2 - t1 - 1);
    const std::string_view backup = fields.substr(t2 + 1);
    const auto named = std::find_if(names.begin(), names.end(),
                                    [&](const SetName& n) { return SameName(target, n.name, anyCase); });
    if (named == names.end() || (named->onDisk && *named->onDisk != target)) return std::nullopt;
    const size_t index = static_cast<size_t>(named - names.begin());
    const bool removal = temp.empty() && !backup.empty() && e.size == 0 && e.crc == 0;
    if (seen[index] || !(removal || IsTempOf(temp, target)) ||
        (!backup.empty() && (!IsTempOf(backup, target) || backup == temp))) {
        return std::nullopt;
    }
    seen[index] = true;
    e.target = folder + target;
    if (!removal) e.temp = folder + std::string(temp);
    if (!backup.empty()) e.backup = folder + std::string(backup);
    return e;
}

// The entries of a journal that passes its checksum and names only the set's own files,
// each with anyCase as the folder spells it; nullopt for any other (a file that is no
// regular file of a journal's size included).
std::optional<std::vector<Entry>> ParseJournal(const std::string& journal,
                                               std::span<const std::string> targets,
                                               bool anyCase) {
    const auto bytes = ReadRegularFile(journal, MaxJournalSize(targets));
    if (!bytes) return std::nullopt;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!text.ends_with('\n')) return std::nullopt;
    const size_t last = text.rfind('\n', text.size() - 2);
    if (last == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(0, last + 1);
    const std::string_view end = text.substr(last + 1, text.size() - last - 2);
    uint32_t crc = 0;
    if (!end.starts_with(kJournalEnd) || !ParseNumber(end.substr(kJournalEnd.size()), crc) ||
        crc != Crc32({bytes->data(), body.size()})) {
        return std::nullopt;
    }
    std::vector<SetName> names;
    for (const std::string& t : targets) names.push_back({NameOf(t), std::nullopt});
    if (anyCase) {
        std::vector<std::string> plain;
        for (const SetName& n : names) plain.push_back(n.name);
        const auto found = FindNamesNoCase(FolderOf(journal), plain, NameCase::ExtensionOnly);
        if (!found) return std::nullopt;
        for (size_t i = 0; i < names.size(); ++i) names[i].onDisk = (*found)[i];
    }
    const std::string folder = FolderOf(journal) + "/";
    std::vector<bool> seen(names.size());
    std::vector<Entry> entries;
    size_t at = body.find('\n') + 1;
    if (body.substr(0, at) != std::string(kJournalHead) + '\n') return std::nullopt;
    while (at < body.size()) {
        const size_t next = body.find('\n', at);
        auto e = ParseLine(body.substr(at, next - at), folder, names, seen, anyCase);
        if (!e) return std::nullopt;
        entries.push_back(std::move(*e));
        at = next + 1;
    }
    return entries;
}

// True when nothing the entries name is there as anything but a regular file: a link
// or a folder under a set's name is no file of the set.
bool OnlyRegularFiles(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        for (const std::string* path : {&e.target, &e.temp, &e.backup}) {
            struct stat st {};
            if (!path->empty() && lstat(path->c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
                return false;
            }
        }
    }
    return true;
}

// The temporaries "<name>.tmpXXXXXX" of names in folder, as full paths.
std::vector<std::string> Temporaries(const std::string& folder,
                                     const std::vector<std::string>& names, bool anyCase) {
    std::vector<std::string> found;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return found;
    while (const dirent* d = readdir(dir)) {
        const std::string_view name = d->d_name;
        for (const std::string& n : names) {
            if (name.size() == n.size() + kTempSuffix && SameName(name.substr(0, n.size()), n, anyCase) &&
                name.substr(n.size(), 4) == ".tmp") {
                found.push_back(folder + "/" + std::string(name));
                break;
            }
        }
    }
    closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
}

// A removal (fd < 0) or a written file of the set as an entry: the old target backed
// up, and the written file, whose fd joins the set's syncs, moved to a temporary of its
// target's. A written file of exactly the target's bytes goes instead, and the target
// stays: a compile of an unchanged design changes nothing. 0, or the errno of the
// failing call.
int StageWritten(const std::string& target, const std::string& staged, int& written,
                 std::vector<Entry>& entries, Unsynced& unsynced) {
    const bool old = Exists(target);
    if (written < 0 && !old) return 0;
    uint64_t size = 0;
    if (written >= 0) {
        struct stat st {};
        if (fstat(written, &st) != 0) return errno;
        size = static_cast<uint64_t>(st.st_size);
        if (old && SameAsWritten(written, size, target)) {
            close(std::exchange(written, -1));
            return unlink(staged.c_str()) == 0 ? 0 : errno;
        }
    }
    Entry& e = entries.emplace_back();
    e.target = target;
    if (written >= 0) {
        const int fd = std::exchange(written, -1);
        unsynced.Add(fd);
        e.size = size;
        const std::optional<uint32_t> crc = CrcOf(fd, e.size);
        if (!crc) return errno != 0 ? errno : EIO;
        e.crc = *crc;
        if (const int err = MakeTemp(target, e.temp, [&](const std::string& name) {
                return renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0;
            })) {
            return err;
        }
    }
    return old ? Backup(e, e.backup, unsynced) : 0;
}

}  // namespace

FileSetFault SetFileSetFault(FileSetFault hook) {
    const FileSetFault previous = g_fault;
    g_fault = hook;
    return previous;
}

FileSetCommit::FileSetCommit(std::string journal) : journal_(std::move(journal)) {}

FileSetCommit::~FileSetCommit() {
    for (const File& f : files_) {
        if (f.fd >= 0) close(f.fd);
    }
}

void FileSetCommit::Add(std::string target, std::vector<uint8_t> data,
                        std::span<const uint8_t> tail) {
    files_.push_back({std::move(target), std::move(data), tail});
}

void FileSetCommit::AddWritten(std::string target, std::string staged, int fd) {
    files_.push_back({.target = std::move(target), .staged = std::move(staged), .fd = fd});
}

void FileSetCommit::Remove(std::string target) {
    files_.push_back({.target = std::move(target), .remove = true});
}

bool FileSetCommit::Commit() {
    std::vector<Entry> entries;
    Unsynced unsynced;
    const std::string folder = FolderOf(journal_);
    const auto fail = [&](int err) {
        error_ = std::strerror(err);
        unsynced.CloseAll();
        Undo(entries, journal_);
        return false;
    };
    for (File& f : files_) {
        const std::string name = NameOf(f.target);
        if (FolderOf(f.target) != folder || name.find_first_of("\t\n") != std::string::npos) {
            return fail(EINVAL);
        }
        if (f.remove || f.fd >= 0) {
            if (const int err = StageWritten(f.target, f.staged, f.fd, entries, unsynced)) {
                return fail(err);
            }
            continue;
        }
        // A file the set would write as it is stays: nothing of it is written, synced or
        // journalled, and the new set holds it as the old one did. A new file has no
        // mode to keep and nothing to back up.
        const Before before = Compare(f.target, f.data, f.tail);
        if (before == Before::Unchanged) continue;
        Entry& e = entries.emplace_back();
        e.target = f.target;
        e.size = f.data.size() + f.tail.size();
        e.crc = ~Crc32Update(Crc32Update(0xFFFFFFFFu, f.data), f.tail);
        const std::optional<mode_t> kept =
            before == Before::None ? std::nullopt : ModeOf(f.target);
        if (const int err = Stage(f.target, f.data, e.temp, unsynced, kept, f.tail)) return fail(err);
        if (before == Before::Other) {
            if (const int err = Backup(e, e.backup, unsynced)) return fail(err);
        }
    }
    if (entries.empty()) return true;
    // One file to change: its rename alone puts the new set in place whole, and there is
    // nothing for a journal to finish or undo.
    const bool journalled = entries.size() > 1;
    int err = 0;
    FolderSyncs folderSyncs(folder);
    std::string journalTemp;
    if (journalled) {
        const std::string text = JournalText(entries);
        err = Stage(journal_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()},
                    journalTemp, unsynced, std::nullopt);
    }
    // Every file of the set and the journal made durable in one run of syncs, whose
    // writes are already under way.
    if (err == 0) err = unsynced.SyncAll();
    if (journalled) {
        if (err == 0) err = Injected(FileSetCall::Rename);
        if (err == 0 && rename(journalTemp.c_str(), journal_.c_str()) != 0) err = errno;
        if (err != 0 && !journalTemp.empty()) unlink(journalTemp.c_str());
        if (err == 0) err = folderSyncs.Sync();
    }
    if (err != 0) return fail(err);
    for (Entry& e : entries) {
        if ((err = Injected(FileSetCall::Rename)) != 0) return fail(err);
        if (e.Removal() ? unlink(e.target.c_str()) != 0 && errno != ENOENT
                        : rename(e.temp.c_str(), e.target.c_str()) != 0) {
            return fail(errno);
        }
        e.renamed = true;
    }
    if ((err = folderSyncs.Sync()) != 0) return fail(err);
    Finish(entries, journalled ? journal_ : std::string());
    return true;
}

FileSetRecovery RecoverFileSet(const std::string& journal, std::span<const std::string> targets,
                               bool anyCase, std::span<const std::string> shared, Sweep sweep) {
    using State = FileSetRecovery::State;
    const std::string folder = FolderOf(journal);
    std::vector<std::string> names;
    for (const std::string& t : targets) names.push_back(NameOf(t));
    FileSetRecovery result;
    const auto leave = [&](State state) {
        result.state = state;
        result.kept = Temporaries(folder, names, anyCase);
        return result;
    };
    const bool journalled = Exists(journal);
    if (journalled) {
        std::vector<std::string> named(targets.begin(), targets.end());
        named.insert(named.end(), shared.begin(), shared.end());
        auto entries = ParseJournal(journal, named, anyCase);
        if (!entries || !OnlyRegularFiles(*entries)) return leave(State::Damaged);
        bool whole = true;
        for (Entry& e : *entries) {
            if (e.Removal()) {
                e.renamed = !Exists(e.target);
                continue;
            }
            e.renamed = !Exists(e.temp);
            if (!Whole(e.renamed ? e.target : e.temp, e)) whole = false;
        }
        if (whole) {
            for (const Entry& e : *entries) {
                // Left for a later try, journal and temporaries with it: going on
                // would leave a mix of the two sets.
                if (!e.renamed && (e.Removal() ? unlink(e.target.c_str()) != 0
                                               : rename(e.temp.c_str(), e.target.c_str()) != 0)) {
                    return leave(State::Left);
                }
            }
            SyncFolder(folder);
            Finish(*entries, journal);
        } else if (!Undo(*entries, journal)) {
            return leave(State::Left);
        }
    }
    if (!journalled && sweep == Sweep::WithJournal) return result;
    names.push_back(NameOf(journal));
    for (const std::string& path : Temporaries(folder, names, anyCase)) unlink(path.c_str());
    return result;
}

}  // namespace zt
