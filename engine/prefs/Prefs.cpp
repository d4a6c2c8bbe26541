/*
 * Forwards the static preference calls to the one PrefsStore service. Reads look a key up in the
 * store's in-memory table and copy the value out; changes go through the store, which saves them
 * at once or, inside a batch, when the outermost one ends.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/PrefsStore.h"

namespace Engine {
namespace {

// Null for an absent key and, through std::get_if, for a value of another kind. The pointer leads
// into the store's table, so copy the value before anything changes or deletes the key.
template <class T>
const T* Find(std::string_view Key) {
    const PrefTable& Values = PrefsStore::Get().GetValues();
    const auto Found = Values.find(Key);
    return Found == Values.end() ? nullptr : std::get_if<T>(&Found->second);
}

}  // namespace

Prefs::Batch::Batch() {
    PrefsStore::Get().BeginBatch();
}

Prefs::Batch::~Batch() {
    PrefsStore::Get().EndBatch();
}

int Prefs::GetInt(std::string_view Key, int Default) {
    const int* Value = Find<int>(Key);
    return Value ? *Value : Default;
}

float Prefs::GetFloat(std::string_view Key, float Default) {
    // Numbers are not converted: after SetInt of 3, this finds no float and Default is returned.
    const float* Value = Find<float>(Key);
    return Value ? *Value : Default;
}

std::string Prefs::GetString(std::string_view Key, std::string_view Default) {
    return FindString(Key).value_or(std::string(Default));
}

std::optional<std::string> Prefs::FindString(std::string_view Key) {
    const std::string* Value = Find<std::string>(Key);
    return Value ? std::optional(*Value) : std::nullopt;
}

void Prefs::SetInt(std::string_view Key, int Value) {
    PrefsStore::Get().Set(Key, Value);
}

void Prefs::SetFloat(std::string_view Key, float Value) {
    PrefsStore::Get().Set(Key, Value);
}

void Prefs::SetString(std::string_view Key, std::string_view Value) {
    PrefsStore::Get().Set(Key, std::string(Value));
}

bool Prefs::HasKey(std::string_view Key) {
    // True for a value of any kind, so GetInt may still give its default.
    return PrefsStore::Get().GetValues().contains(Key);
}

void Prefs::DeleteKey(std::string_view Key) {
    PrefsStore::Get().Delete(Key);
}

void Prefs::DeleteAll() {
    PrefsStore::Get().DeleteAll();
}

std::string Prefs::BackUp(std::string_view Key) {
    return PrefsStore::Get().BackUp(Key);
}

std::string Prefs::SetAside(std::string_view Key) {
    return PrefsStore::Get().SetAside(Key);
}

}  // namespace Engine
