/*
 * Runs a Runtime frame by frame for a test and gathers its log entries. Advance and RunUntil work
 * out frame counts and lengths and leave the stepping to Step. The log belongs to the harness and
 * not to the runtime, so entries from before a Restart stay in it until ClearLog.
 */
#include "engine/testing/Harness.h"

#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"

#include <algorithm>

namespace Engine {

Harness::Harness(FRuntimeOptions Options) {
    // Replaces whatever sink the caller put in Options.
    Options.Sink = [this](const FLogEntry& Entry) { m_Log.push_back(Entry); };
    m_Runtime.emplace(std::move(Options));
}

void Harness::Step(int Frames, double Delta) {
    for (int Frame = 0; Frame < Frames; ++Frame) {
        m_Runtime->Step(Delta);
    }
}

void Harness::Advance(double Seconds, double Delta) {
    // Advance(1, 0.3) gives three frames of 0.3 and one of 0.1. The tolerance keeps a quotient
    // just below a whole number from losing a frame.
    const auto WholeFrames = static_cast<int>((Seconds + Time::Tolerance) / Delta);
    Step(WholeFrames, Delta);
    if (const double Rest = Seconds - WholeFrames * Delta; Rest > Time::Tolerance) {
        Step(1, Rest);
    }
}

bool Harness::RunUntil(const std::function<bool()>& Done, double LimitSeconds, double Delta) {
    // Done is asked before the first step and once more at the limit, so a condition that already
    // holds costs no frame.
    for (double Waited = 0; !Done(); Waited += Delta) {
        if (Waited >= LimitSeconds - Time::Tolerance) {
            return false;
        }
        Step(1, Delta);
    }
    return true;
}

void Harness::Restart() {
    // A copy, as emplace destroys the old runtime before it builds the new one. The preferences
    // and the clock are read before that for the same reason.
    const FRuntimeOptions Options = m_Runtime->GetOptions();
    const PrefTable InMemory = Options.DataDirectory.empty() ? PrefsStore::Get().GetValues() : PrefTable();
    const DateTime Now = Clock::UtcNow();
    m_Runtime.emplace(Options);
    Clock::SetUtcNow(Now);
    for (const auto& [Key, Value] : InMemory) {
        PrefsStore::Get().Set(Key, Value);
    }
}

std::vector<std::string> Harness::GetErrors() const {
    std::vector<std::string> Errors;
    for (const FLogEntry& Entry : m_Log) {
        if (Entry.Level == ELogLevel::Error) {
            Errors.push_back(Entry.Message);
        }
    }
    return Errors;
}

int Harness::CountLogs(std::string_view Text) const {
    const auto Mentions = [Text](const FLogEntry& Entry) { return Entry.Message.find(Text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(m_Log, Mentions));
}

}  // namespace Engine
