#pragma once

#include "engine/core/Service.h"
#include "engine/prefs/PrefsBackend.h"

#include <memory>

namespace Engine {

// The preferences of the current run: the values in memory and the backend they are written through to.
class PrefsStore final : public Service {
public:
    // Opens the store in the runtime's data directory, or keeps it in memory when there is none.
    PrefsStore();
    static PrefsStore& Get() { return Services::Get<PrefsStore>(); }

    const PrefTable& GetValues() const { return m_Values; }
    void Set(std::string_view Key, PrefValue Value);
    void Delete(std::string_view Key);
    void DeleteAll();
    void BeginBatch();
    void EndBatch();

private:
    std::unique_ptr<PrefsBackend> m_Backend;
    PrefTable m_Values;
    int m_BatchDepth = 0;
};

}  // namespace Engine
