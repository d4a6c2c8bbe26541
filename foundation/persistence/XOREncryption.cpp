#include "foundation/persistence/XOREncryption.h"

#include "foundation/persistence/Base64.h"
#include "foundation/util/Guid.h"

#include <stdexcept>

using Larkspur::Base64;

std::string XOREncryption::Encrypt(std::string_view Value, std::string_view Key) {
    return Base64::Encode(Encode(std::string(Value), Key));
}

std::optional<std::string> XOREncryption::Decrypt(std::string_view Value, std::string_view Key) {
    std::optional<std::string> Bytes = Base64::Decode(Value);
    if (!Bytes) {
        return std::nullopt;
    }
    return Encode(std::move(*Bytes), Key);
}

const std::string& XOREncryption::SessionKey() {
    static const std::string Key = Larkspur::NewGuid();
    return Key;
}

std::string XOREncryption::Encode(std::string Bytes, std::string_view Key) {
    if (Key.empty()) {
        throw std::invalid_argument("The cipher key is empty.");
    }
    for (std::size_t Index = 0; Index < Bytes.size(); ++Index) {
        Bytes[Index] ^= Key[Index % Key.size()];
    }
    return Bytes;
}
