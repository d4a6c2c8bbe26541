/*
 * Checks the Base64 coder and the XOR cipher built on it, whose output is Base64 text. Both report
 * unreadable input as an empty optional.
 */
#include "foundation/persistence/Base64.h"
#include "foundation/persistence/XOREncryption.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Larkspur;
using namespace std::string_view_literals;

TEST(Base64, MatchesTheStandardVectors) {
    const std::pair<std::string_view, std::string_view> Cases[] = {
        {"", ""},           {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"},    {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"},
        {"\0\0"sv, "AAA="},
    };
    for (const auto& [Plain, Encoded] : Cases) {
        SCOPED_TRACE(Encoded);
        EXPECT_EQ(Base64::Encode(Plain), Encoded);
        EXPECT_EQ(Base64::Decode(Encoded), Plain);
    }
}

TEST(Base64, RefusesWhatIsNotBase64) {
    // Padding must be present, of the right length and at the very end, and a foreign character or
    // zero byte spoils the whole text.
    for (const std::string_view Text : {"Zg"sv, "Zg="sv, "Z==="sv, "===="sv, "Zg==Zg=="sv, "Zm9!"sv, "Zm9\0"sv}) {
        EXPECT_EQ(Base64::Decode(Text), std::nullopt) << Text;
    }
}

TEST(XOREncryption, RepeatsTheKeyOverTheBytes) {
    EXPECT_EQ(XOREncryption::Encrypt("Hello", "k"), "Iw4HBwQ=");
    // The key repeats as "ababa" and cancels the text, leaving five zero bytes.
    EXPECT_EQ(XOREncryption::Encrypt("ababa", "ab"), "AAAAAAA=");
    EXPECT_EQ(XOREncryption::Decrypt("Iw4HBwQ=", "k"), "Hello");
    EXPECT_EQ(XOREncryption::Decrypt("not base64", "k"), std::nullopt);
    EXPECT_THROW(XOREncryption::Encrypt("Hello", ""), std::invalid_argument);
}

TEST(XOREncryption, RoundTripsEveryByte) {
    std::string Bytes(256, '\0');
    std::iota(Bytes.begin(), Bytes.end(), '\0');
    EXPECT_EQ(XOREncryption::Decrypt(XOREncryption::Encrypt(Bytes, "ключ"), "ключ"), Bytes);
}
