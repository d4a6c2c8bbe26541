#pragma once

#include "engine/core/Service.h"
#include "engine/prefs/PrefsBackend.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The preferences of the current run: the values in memory and the backend they are written through to.
// A change that the backend fails to store goes along with every later one, so the disk never holds a newer
// change without an older one that it relies on.
class PrefsStore final : public Service {
public:
    // Opens the store in the runtime's data directory, or keeps it in memory when there is none.
    PrefsStore();
    ~PrefsStore() override { Flush(); }
    static PrefsStore& Get() { return Services::Get<PrefsStore>(); }

    // Whether the changes reach a file; false also when the data directory could not be used.
    bool IsOnDisk() const;
    const PrefTable& GetValues() const { return m_Values; }
    void Set(std::string_view Key, PrefValue Value);
    void Delete(std::string_view Key);
    void DeleteAll();
    // Copies the value of Key, of any kind, to Key + "_bak", or "_bak2" and so on when that holds another value.
    // Gives the copy's name; empty when Key is absent.
    std::string BackUp(std::string_view Key);
    // Backs Key up and removes it, in one transaction. Gives the copy's name.
    std::string SetAside(std::string_view Key);
    void BeginBatch() { ++m_BatchDepth; }
    void EndBatch();

private:
    // Rows that no reader could take for what they hold would be saved over: they are kept under a backup key.
    void KeepAside(const PrefKeys& Misfits);
    void Flush();

    std::unique_ptr<PrefsBackend> m_Backend;
    PrefTable m_Values;
    PrefKeys m_Unsaved;
    int m_BatchDepth = 0;
};

}  // namespace Engine
