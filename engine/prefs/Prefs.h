#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The key-value preference store. Every change is written through at once. A key holds one value of one kind;
// reading it as another kind gives the default.
class Prefs {
public:
    // Makes the changes of its scope reach the disk together or not at all. Batches may nest.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };

    static int GetInt(std::string_view Key, int Default = 0);
    static float GetFloat(std::string_view Key, float Default = 0);
    static std::string GetString(std::string_view Key, std::string_view Default = {});
    // None when Key is absent or holds another kind.
    static std::optional<std::string> FindString(std::string_view Key);

    static void SetInt(std::string_view Key, int Value);
    static void SetFloat(std::string_view Key, float Value);
    static void SetString(std::string_view Key, std::string_view Value);

    static bool HasKey(std::string_view Key);
    static void DeleteKey(std::string_view Key);
    static void DeleteAll();
    // Copies the value of Key, whatever its kind, to Key + "_bak", or "_bak2" and so on when that holds another
    // value. Gives the copy's name; empty when Key is absent.
    static std::string BackUp(std::string_view Key);
    // Backs Key up and removes it, in one transaction, so that it reads as absent from then on. Gives the copy's name.
    static std::string SetAside(std::string_view Key);
};

}  // namespace Engine
