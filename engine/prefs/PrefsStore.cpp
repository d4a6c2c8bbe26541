#include "engine/prefs/PrefsStore.h"

#include "engine/core/Runtime.h"
#include "engine/prefs/SqlitePrefsBackend.h"

namespace Engine {

PrefsStore::PrefsStore() {
    const std::string& Directory = Runtime::Current().GetOptions().DataDirectory;
    if (!Directory.empty()) {
        m_Backend = SqlitePrefsBackend::Open(Directory, m_Values);
    }
    if (!m_Backend) {
        m_Backend = std::make_unique<PrefsBackend>();
    }
}

void PrefsStore::Set(std::string_view Key, PrefValue Value) {
    m_Unsaved.emplace(Key);
    m_Values.insert_or_assign(std::string(Key), std::move(Value));
    Flush();
}

void PrefsStore::Delete(std::string_view Key) {
    if (const auto Found = m_Values.find(Key); Found != m_Values.end()) {
        m_Unsaved.emplace(Key);
        m_Values.erase(Found);
        Flush();
    }
}

void PrefsStore::DeleteAll() {
    for (const auto& [Key, Value] : std::exchange(m_Values, {})) {
        m_Unsaved.insert(Key);
    }
    Flush();
}

void PrefsStore::EndBatch() {
    --m_BatchDepth;
    Flush();
}

void PrefsStore::Flush() {
    if (m_BatchDepth == 0 && !m_Unsaved.empty() && m_Backend->Save(m_Values, m_Unsaved)) {
        m_Unsaved.clear();
    }
}

}  // namespace Engine
