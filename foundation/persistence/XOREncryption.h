#pragma once

#include <optional>
#include <string>
#include <string_view>

// The string cipher of saved records: the bytes XOR a repeating key, in Base64. It deters casual edits and no more.
// An empty key throws std::invalid_argument.
class XOREncryption {
public:
    static std::string Encrypt(std::string_view Value, std::string_view Key);
    // None when Value is not Base64.
    static std::optional<std::string> Decrypt(std::string_view Value, std::string_view Key);

    // A random GUID, the same for the life of the process.
    static const std::string& SessionKey();

protected:
    static std::string Encode(std::string Bytes, std::string_view Key);
};
