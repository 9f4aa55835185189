/*
 * Enciphers and deciphers short texts with DES, one 8-byte block at a time, the cipher text as hex
 * digits. abc has to run first: it expands the key into 16 sub-keys of '0' and '1' characters, and
 * both def and jkl read that buffer through ReadSubkey for each block. CryptBlock serves both
 * directions and differs only in the order of the sub-keys. No state is kept between calls. The
 * caller owns the buffers, and their sizes are not checked here.
 */
#include "libs/vosk/text_cipher.h"

#include <cstdint>
#include <cstring>

namespace vosk {
namespace {

constexpr int kRounds = 16;
constexpr int kSubkeyBits = 48;
constexpr int kBlockBytes = 8;
constexpr int kHexDigits = 2 * kBlockBytes;
// Copied with its terminator by jkl, 17 bytes in all, which is why out needs that room even for a
// short refused text.
constexpr char kRefused[] = "1111111111111111";

// Bit tables of the standard; entries number the input bits from 1, the most
// significant bit first.
// clang-format off
constexpr uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

// Inverse of kInitialPermutation: that table moves bit 58 to place 1, and entry 58 here is 1,
// which brings it back.
constexpr uint8_t kFinalPermutation[64] = {
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
    38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};

// Widens 32 bits to 48 by using the two edge bits of each group of four twice, so that the result
// matches a sub-key's width.
constexpr uint8_t kExpansion[48] = {
    32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
    12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
    22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};

constexpr uint8_t kPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

constexpr uint8_t kPermutedChoice1[56] = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
    10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
    14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

constexpr uint8_t kPermutedChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10,
    23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// The shifts add up to 28, so both key halves are back at their start after the last round.
constexpr uint8_t kShifts[kRounds] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// S[box][row][column].
constexpr uint8_t kSBoxes[8][4][16] = {
    {{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
     {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
     {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
     {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
    {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
     {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
     {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
     {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
    {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
     {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
     {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
     {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
    {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
     {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
     {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
     {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
    {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
     {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
     {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
     {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
    {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
     {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
     {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
     {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
    {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
     {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
     {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
     {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
    {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
     {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
     {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
     {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};
// clang-format on

// Output bit i (from the most significant) is input bit table[i] of an
// inWidth-bit value.
template <int N>
uint64_t Permute(uint64_t in, int inWidth, const uint8_t (&table)[N]) {
    // Built from the top bit down, so the result is N bits wide and right-aligned. With
    // kInitialPermutation the first output bit is input bit 58, fetched by a shift of 64 - 58 = 6.
    // inWidth has to be the width the table counts in, or other bits are picked.
    uint64_t out = 0;
    for (int i = 0; i < N; ++i) out = (out << 1) | ((in >> (inWidth - table[i])) & 1u);
    return out;
}

// The first byte ends up in the top bits, the order in which the tables count; StoreBlock is the
// inverse.
uint64_t LoadBlock(const unsigned char* bytes) {
    uint64_t block = 0;
    for (int i = 0; i < kBlockBytes; ++i) block = (block << 8) | bytes[i];
    return block;
}

void StoreBlock(uint64_t block, unsigned char* bytes) {
    for (int i = kBlockBytes - 1; i >= 0; --i, block >>= 8)
        bytes[i] = static_cast<unsigned char>(block);
}

uint32_t RotateLeft28(uint32_t half, int by) {
    // half must fit in 28 bits; the mask drops what the left shift pushes past them. 0x8000001 by
    // 1 gives 0x0000003, the top bit coming round to the bottom.
    return ((half << by) | (half >> (28 - by))) & 0x0FFFFFFFu;
}

uint32_t Feistel(uint32_t right, uint64_t subkey) {
    const uint64_t mixed = Permute(right, 32, kExpansion) ^ subkey;
    uint32_t substituted = 0;
    for (int box = 0; box < 8; ++box) {
        // Box 0 takes the top six bits (shift 42), box 7 the lowest six (shift 0).
        const unsigned six = static_cast<unsigned>(mixed >> (42 - 6 * box)) & 0x3Fu;
        // The outer two bits pick the row, the inner four the column: 27, binary 011011, gives row
        // 1 and column 13, where the first box holds 5.
        const unsigned row = ((six >> 4) & 2u) | (six & 1u);
        const unsigned column = (six >> 1) & 0xFu;
        substituted = (substituted << 4) | kSBoxes[box][row][column];
    }
    return static_cast<uint32_t>(Permute(substituted, 32, kPermutation));
}

// Sub-key `round` (0-based) read back from its 48 '0'/'1' characters.
uint64_t ReadSubkey(const char* subkeys, int round) {
    // A character other than '1' counts as a 0 bit, so only a buffer filled by abc gives
    // meaningful sub-keys.
    const char* bits = subkeys + round * kSubkeyBits;
    uint64_t key = 0;
    for (int i = 0; i < kSubkeyBits; ++i) key = (key << 1) | (bits[i] == '1' ? 1u : 0u);
    return key;
}

uint64_t CryptBlock(uint64_t block, const char* subkeys, bool decipher) {
    const uint64_t permuted = Permute(block, 64, kInitialPermutation);
    uint32_t left = static_cast<uint32_t>(permuted >> 32);
    uint32_t right = static_cast<uint32_t>(permuted);
    for (int i = 0; i < kRounds; ++i) {
        // The first round uses K1 when enciphering and K16 when deciphering.
        const uint64_t subkey = ReadSubkey(subkeys, decipher ? kRounds - 1 - i : i);
        const uint32_t next = left ^ Feistel(right, subkey);
        left = right;
        right = next;
    }
    // The halves are joined crossed over, which undoes the last round's swap. That makes the
    // routine its own inverse once the sub-keys run backwards.
    const uint64_t swapped = (static_cast<uint64_t>(right) << 32) | left;
    return Permute(swapped, 64, kFinalPermutation);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Admits only whole groups of 16 digits, so jkl can decode without testing each digit again.
bool IsCipherText(const char* cipher, size_t length) {
    if (length == 0 || length % kHexDigits != 0) return false;
    for (size_t i = 0; i < length; ++i)
        if (HexValue(cipher[i]) < 0) return false;
    return true;
}

}  // namespace

int abc(const char* key, char* subkeys) {
    unsigned char keyBytes[kBlockBytes] = {};
    // Stops at the terminator, so a key shorter than 8 bytes is not read past its end.
    for (int i = 0; i < kBlockBytes && key[i] != '\0'; ++i)
        keyBytes[i] = static_cast<unsigned char>(key[i]);

    // Keeps 56 of the 64 key bits: the lowest bit of each byte, numbers 8, 16 and so on to 64, is
    // not in the table.
    const uint64_t chosen = Permute(LoadBlock(keyBytes), 64, kPermutedChoice1);
    uint32_t c = static_cast<uint32_t>(chosen >> 28) & 0x0FFFFFFFu;
    uint32_t d = static_cast<uint32_t>(chosen) & 0x0FFFFFFFu;
    for (int round = 0; round < kRounds; ++round) {
        // Each rotation builds on the halves of the round before, so the rounds have to run in
        // order.
        c = RotateLeft28(c, kShifts[round]);
        d = RotateLeft28(d, kShifts[round]);
        const uint64_t subkey = Permute((static_cast<uint64_t>(c) << 28) | d, 56, kPermutedChoice2);
        char* bits = subkeys + round * kSubkeyBits;
        for (int i = 0; i < kSubkeyBits; ++i)
            bits[i] = ((subkey >> (kSubkeyBits - 1 - i)) & 1u) ? '1' : '0';
    }
    return 0;
}

void def(const char* text, const char* subkeys, char* work, char* out) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const size_t length = std::strlen(text);
    // Rounds up: 9 bytes need 2 blocks, so 32 digits and the zero byte.
    const size_t blocks = length == 0 ? 1 : (length + kBlockBytes - 1) / kBlockBytes;
    for (size_t b = 0; b < blocks; ++b) {
        unsigned char plain[kBlockBytes] = {};
        const size_t start = b * kBlockBytes;
        // The second block of a 9-byte text copies 1 byte and keeps 7 zeros from the initialiser.
        // The padding is not recorded, so deciphering gives those zeros back with the text.
        const size_t take = length - start < kBlockBytes ? length - start : kBlockBytes;
        std::memcpy(plain, text + start, take);

        unsigned char cipher[kBlockBytes];
        StoreBlock(CryptBlock(LoadBlock(plain), subkeys, false), cipher);
        // 8 bytes read become 16 written, so out must not overlap text: the digits would run over
        // bytes still to be read.
        char* slot = out + b * kHexDigits;
        for (int i = 0; i < kBlockBytes; ++i) {
            slot[2 * i] = kDigits[cipher[i] >> 4];
            slot[2 * i + 1] = kDigits[cipher[i] & 0xF];
        }
        if (b + 1 == blocks) std::memcpy(work, slot, kHexDigits);
    }
    out[blocks * kHexDigits] = '\0';
}

void jkl(const char* cipher, const char* subkeys, char* work, char* out) {
    const size_t length = std::strlen(cipher);
    // Checked whole before anything is written, so a refused text leaves no
    // partly deciphered output behind.
    if (!IsCipherText(cipher, length)) {
        std::memcpy(out, kRefused, sizeof kRefused);
        return;
    }
    const size_t blocks = length / kHexDigits;
    for (size_t b = 0; b < blocks; ++b) {
        unsigned char bytes[kBlockBytes];
        const char* group = cipher + b * kHexDigits;
        // IsCipherText has ruled out HexValue's -1, which would spoil the byte here. The digits 4
        // and f make 4 * 16 + 15 = 79.
        for (int i = 0; i < kBlockBytes; ++i)
            bytes[i] = static_cast<unsigned char>(HexValue(group[2 * i]) << 4 |
                                                  HexValue(group[2 * i + 1]));
        StoreBlock(CryptBlock(LoadBlock(bytes), subkeys, true),
                   reinterpret_cast<unsigned char*>(out + b * kBlockBytes));
    }
    // An empty text was refused above, so blocks is at least 1 and blocks - 1 cannot wrap round.
    std::memcpy(work, out + (blocks - 1) * kBlockBytes, kBlockBytes);
}

}  // namespace vosk
