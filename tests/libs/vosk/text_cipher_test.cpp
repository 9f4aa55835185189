#include "libs/vosk/text_cipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace text_cipher_test {

constexpr int kSubkeyBytes = 768;
constexpr char kSentinel = '\x5A';

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string Subkeys(const std::string& keyText) {
    std::string subkeys(kSubkeyBytes + 1, kSentinel);
    vosk::abc(keyText.c_str(), subkeys.data());
    EXPECT_EQ(subkeys[kSubkeyBytes], kSentinel) << "abc wrote past its 768 bytes";
    subkeys.resize(kSubkeyBytes);
    return subkeys;
}

// Enciphers and checks that def writes exactly its documented size.
std::string Encipher(const std::string& text, const std::string& subkeys,
                     std::string* work = nullptr) {
    const size_t blocks = text.empty() ? 1 : (text.size() + 7) / 8;
    std::vector<char> out(16 * blocks + 1 + 8, kSentinel);
    char workBuffer[16];
    vosk::def(text.c_str(), subkeys.data(), workBuffer, out.data());
    EXPECT_EQ(out[16 * blocks], '\0');
    for (size_t i = 16 * blocks + 1; i < out.size(); ++i)
        EXPECT_EQ(out[i], kSentinel) << "def wrote past its output at " << i;
    if (work) *work = std::string(workBuffer, 16);
    return std::string(out.data(), 16 * blocks);
}

// Deciphers into a buffer of 8 bytes per block, or 17 for a refused text,
// and checks that nothing beyond that is written.
std::string Decipher(const std::string& cipher, const std::string& subkeys, size_t expectedBytes,
                     std::vector<char>* work = nullptr) {
    std::vector<char> out(expectedBytes + 8, kSentinel);
    std::vector<char> workBuffer(8, kSentinel);
    vosk::jkl(cipher.c_str(), subkeys.data(), workBuffer.data(), out.data());
    for (size_t i = expectedBytes; i < out.size(); ++i)
        EXPECT_EQ(out[i], kSentinel) << "jkl wrote past its output at " << i;
    if (work) *work = workBuffer;
    return std::string(out.data(), expectedBytes);
}

struct KnownAnswer {
    const char* keyHex;
    const char* plainHex;  // zero bytes only at the end, which the padding restores
    const char* cipherHex;
};

const KnownAnswer kKnownAnswers[] = {
    {"133457799BBCDFF1", "0123456789ABCDEF", "85e813540f0ab405"},
    {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
    // Variable plain text under the all-parity key.
    {"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
    {"0101010101010101", "4000000000000000", "dd7f121ca5015619"},
    {"0101010101010101", "2000000000000000", "2e8653104f3834ea"},
    // Variable key over the zero block: the empty text.
    {"8001010101010101", "", "95a8d72813daa94d"},
    {"4001010101010101", "", "0eec1487dd8c26d5"},
    {"2001010101010101", "", "7ad16ffb79c45926"},
    // Three blocks in electronic-codebook mode: "Now is the time for all ".
    {"0123456789ABCDEF", "4E6F77206973207468652074696D6520666F7220616C6C20",
     "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53"},
};

TEST(TextCipher, KnownAnswersEncipherToLowercaseHexAndDecipherBack) {
    for (const KnownAnswer& v : kKnownAnswers) {
        SCOPED_TRACE(std::string(v.keyHex) + " / " + v.plainHex);
        const std::string subkeys = Subkeys(FromHex(v.keyHex));
        std::string plain = FromHex(v.plainHex);
        const std::string cipher = Encipher(plain.c_str(), subkeys);
        EXPECT_EQ(cipher, v.cipherHex);

        plain.resize(cipher.size() / 2, '\0');  // the zero padding comes back too
        EXPECT_EQ(Decipher(cipher, subkeys, cipher.size() / 2), plain);
    }
}

TEST(TextCipher, SubkeysAreTheStandardScheduleAsBitCharacters) {
    const std::string subkeys = Subkeys(FromHex("133457799BBCDFF1"));
    EXPECT_EQ(subkeys.substr(0, 48), "000110110000001011101111111111000111000001110010");  // K1
    EXPECT_EQ(subkeys.substr(15 * 48, 48),
              "110010110011110110001011000011100001011111110101");  // K16
    EXPECT_EQ(subkeys.find_first_not_of("01"), std::string::npos);
}

TEST(TextCipher, KeyIsTheTextUpToItsTerminatorFilledWithZeros) {
    // One byte 0x80 stands for 80 00 .. 00, which differs from 80 01 01 .. 01
    // only in parity bits.
    EXPECT_EQ(Encipher("", Subkeys("\x80")), "95a8d72813daa94d");

    // Bytes after the terminator are not key bytes.
    const char withGarbage[] = "ab\0XYZWV";
    std::string subkeys(kSubkeyBytes, kSentinel);
    vosk::abc(withGarbage, subkeys.data());
    EXPECT_EQ(subkeys, Subkeys(std::string("ab\0\0\0\0\0\0", 8).c_str()));

    // Only the first 8 bytes of a longer key count.
    EXPECT_EQ(Subkeys(FromHex("133457799BBCDFF1") + "tail"), Subkeys(FromHex("133457799BBCDFF1")));
}

TEST(TextCipher, NineByteTextIsTwoBlocksTheSecondZeroFilled) {
    const std::string subkeys = Subkeys("secret!!");
    std::string work;
    const std::string cipher = Encipher("ABCDEFGHI", subkeys, &work);
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(cipher.substr(0, 16), Encipher("ABCDEFGH", subkeys));
    EXPECT_EQ(cipher.substr(16), Encipher("I", subkeys));
    EXPECT_EQ(work, cipher.substr(16));  // the last block stays in the work buffer

    std::vector<char> plainWork;
    EXPECT_EQ(Decipher(cipher, subkeys, 16, &plainWork),
              std::string("ABCDEFGHI\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(std::string(plainWork.data(), 8), std::string("I\0\0\0\0\0\0\0", 8));
}

TEST(TextCipher, UppercaseCipherTextIsAccepted) {
    const std::string subkeys = Subkeys(FromHex("133457799BBCDFF1"));
    EXPECT_EQ(Decipher("85E813540F0AB405", subkeys, 8), FromHex("0123456789ABCDEF"));
    EXPECT_EQ(Decipher("85e813540F0Ab405", subkeys, 8), FromHex("0123456789ABCDEF"));
}

TEST(TextCipher, MalformedCipherTextIsRefusedWithOnes) {
    const std::string subkeys = Subkeys(FromHex("133457799BBCDFF1"));
    const char* refused[] = {
        "",
        "85e813540f0ab40",                   // 15 digits
        "85e813540f0ab4050",                 // 17 digits
        "85e813540f0ab4g5",                  // not a hex digit
        "85e813540f0ab405 5e813540f0ab405",  // a space in the second block
        "0x5e813540f0ab40",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        std::vector<char> work;
        EXPECT_EQ(Decipher(text, subkeys, 17, &work), std::string("1111111111111111\0", 17));
        EXPECT_EQ(work, std::vector<char>(8, kSentinel)) << "work buffer touched";
    }
}

}  // namespace text_cipher_test
