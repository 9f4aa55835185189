#pragma once

// Single DES (FIPS 46-3) in electronic-codebook mode over short texts, the
// cipher text written as lowercase hexadecimal digits.

namespace vosk {

// Prepares the 16 sub-keys K1..K16 from the first 8 bytes of the
// zero-terminated key text (a shorter key is filled up with zero bytes; the
// parity bits are ignored). `subkeys` receives 768 bytes: 48 per sub-key, in
// order, each the character '0' or '1' for one key bit, most significant
// first; no terminator. The result carries no meaning (always 0).
int abc(const char* key, char* subkeys);

// Enciphers the zero-terminated `text` in blocks of 8 bytes (the last block
// filled up with zero bytes; an empty text is one block of zeros). Each
// cipher block is written to `out` as 16 lowercase hex digits, followed by
// one zero byte after the last block, so `out` must hold
// 16 * ceil(max(strlen(text), 1) / 8) + 1 bytes. `work` (16 bytes) is left
// holding the 16 hex digits of the last block, without a terminator.
void def(const char* text, const char* subkeys, char* work, char* out);

// Deciphers the zero-terminated hex `cipher` (upper or lower case), 16 digits
// per block, into 8 plain bytes per block in `out`, with no terminator;
// `work` (8 bytes) is left holding the last plain block.
// A text whose length is not a positive multiple of 16, or that holds a
// character other than a hex digit, is refused: `out` then receives the 16
// characters "1111111111111111" and a zero byte, nothing is deciphered and
// `work` is untouched. `out` must therefore hold
// max(17, 8 * (strlen(cipher) / 16)) bytes.
void jkl(const char* cipher, const char* subkeys, char* work, char* out);

}  // namespace vosk
