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
    m_Backend->Write(Key, Value);
    m_Values.insert_or_assign(std::string(Key), std::move(Value));
}

void PrefsStore::Delete(std::string_view Key) {
    if (const auto Found = m_Values.find(Key); Found != m_Values.end()) {
        m_Backend->Delete(Key);
        m_Values.erase(Found);
    }
}

void PrefsStore::DeleteAll() {
    m_Backend->DeleteAll();
    m_Values.clear();
}

void PrefsStore::BeginBatch() {
    if (m_BatchDepth++ == 0) {
        m_Backend->BeginBatch();
    }
}

void PrefsStore::EndBatch() {
    if (--m_BatchDepth == 0) {
        m_Backend->EndBatch();
    }
}

}  // namespace Engine
