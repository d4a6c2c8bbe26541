/*
 * Converts bytes to Base64 and back through a bit buffer: Encode puts in 8 bits and takes out 6 at
 * a time, Decode the reverse. BitCount says how many low bits are still unused; the bits above
 * them are spent and get masked or cast away.
 */
#include "foundation/persistence/Base64.h"

namespace Larkspur {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Padding = '=';
constexpr int MaxPadding = 2;
constexpr std::size_t GroupLength = 4;
constexpr int DigitBits = 6;
constexpr int ByteBits = 8;
constexpr unsigned DigitMask = 0x3F;

}  // namespace

std::string Base64::Encode(std::string_view Bytes) {
    std::string Text;
    // Three bytes make four characters, rounded up: 4 bytes give (4 + 2) / 3 * 4 = 8.
    Text.reserve((Bytes.size() + 2) / 3 * GroupLength);
    unsigned Bits = 0;
    int BitCount = 0;
    for (const unsigned char Byte : Bytes) {
        Bits = Bits << ByteBits | Byte;
        BitCount += ByteBits;
        while (BitCount >= DigitBits) {
            BitCount -= DigitBits;
            Text += Alphabet[Bits >> BitCount & DigitMask];
        }
    }
    // One or two last bytes leave 2 or 4 bits, filled up with zeros: "A" becomes "QQ", then
    // "QQ==".
    if (BitCount > 0) {
        Text += Alphabet[Bits << (DigitBits - BitCount) & DigitMask];
    }
    while (Text.size() % GroupLength != 0) {
        Text += Padding;
    }
    return Text;
}

std::optional<std::string> Base64::Decode(std::string_view Text) {
    if (Text.size() % GroupLength != 0) {
        return std::nullopt;
    }
    // A third '=' stays in the text and fails the alphabet search below.
    for (int Count = 0; Count < MaxPadding && Text.ends_with(Padding); ++Count) {
        Text.remove_suffix(1);
    }

    std::string Bytes;
    Bytes.reserve(Text.size() * DigitBits / ByteBits);
    unsigned Bits = 0;
    int BitCount = 0;
    for (const char Character : Text) {
        const std::size_t Digit = Alphabet.find(Character);
        if (Digit == std::string_view::npos) {
            return std::nullopt;
        }
        Bits = Bits << DigitBits | static_cast<unsigned>(Digit);
        BitCount += DigitBits;
        if (BitCount >= ByteBits) {
            BitCount -= ByteBits;
            Bytes += static_cast<char>(Bits >> BitCount);
        }
    }
    return Bytes;
}

}  // namespace Larkspur
