/*
 * Changes go to the table in memory first, and the names of the changed keys collect in a set.
 * Flush passes both to the backend once no batch is open. Backups and the handling of misfit rows
 * are built from the same Set and Delete, so they are saved by the same path.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/SqlitePrefsBackend.h"

#include <fmt/core.h>

namespace Engine {

PrefsStore::PrefsStore() {
    const std::string& Directory = Runtime::Current().GetOptions().DataDirectory;
    PrefKeys Misfits;
    if (!Directory.empty()) {
        m_Backend = SqlitePrefsBackend::Open(Directory, m_Values, Misfits);
    }
    if (!m_Backend) {
        m_Backend = std::make_unique<PrefsBackend>();
    }
    // Needs the backend in place, since ending its batch may save.
    KeepAside(Misfits);
}

bool PrefsStore::IsOnDisk() const {
    return dynamic_cast<const SqlitePrefsBackend*>(m_Backend.get()) != nullptr;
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
    // The table is emptied before the flush, so the backend finds none of the listed keys in it
    // and deletes them all.
    for (const auto& [Key, Value] : std::exchange(m_Values, {})) {
        m_Unsaved.insert(Key);
    }
    Flush();
}

std::string PrefsStore::BackUp(std::string_view Key) {
    const auto Found = m_Values.find(Key);
    if (Found == m_Values.end()) {
        return {};
    }
    PrefValue Value = Found->second;
    std::string Name = fmt::format("{}_bak", Key);
    // With a = 5, a_bak = 3 and a_bak2 = 5, a_bak is passed over and a_bak2 is reused, as it
    // already holds 5.
    for (int Number = 2;; ++Number) {
        if (const auto Held = m_Values.find(Name); Held == m_Values.end() || Held->second == Value) {
            break;
        }
        Name = fmt::format("{}_bak{}", Key, Number);
    }
    Set(Name, std::move(Value));
    return Name;
}

std::string PrefsStore::SetAside(std::string_view Key) {
    // Without the batch, Set and Delete would each flush in a transaction of their own.
    BeginBatch();
    std::string Kept = BackUp(Key);
    Delete(Key);
    EndBatch();
    return Kept;
}

void PrefsStore::EndBatch() {
    --m_BatchDepth;
    Flush();
}

void PrefsStore::KeepAside(const PrefKeys& Misfits) {
    // Holds the depth above 0 while each SetAside ends its own batch, so all misfits are saved
    // together.
    BeginBatch();
    for (const std::string& Key : Misfits) {
        const std::string Kept = SetAside(Key);
        Log::Error(
            fmt::format("The preference \"{}\" holds a value of another kind than its own; kept as {}", Key, Kept));
    }
    EndBatch();
}

void PrefsStore::Flush() {
    // A failed save keeps the names for the next flush.
    if (m_BatchDepth == 0 && !m_Unsaved.empty() && m_Backend->Save(m_Values, m_Unsaved)) {
        m_Unsaved.clear();
    }
}

}  // namespace Engine
