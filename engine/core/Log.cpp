/*
 * Builds an entry from a level, a message and the name of the object concerned, then passes it to
 * the sink or prints it. The public level methods differ only in the level they give to Write,
 * which consults the shared flag and sink on each call.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"
#include "engine/core/RunStatic.h"

#include <cstdio>

namespace Engine {
namespace {

RunStatic<bool> bLogEnabled{true};
RunStatic<LogSink> CurrentSink;

void Write(ELogLevel Level, std::string Message, const Object* Context) {
    if (!bLogEnabled) {
        return;
    }
    const FLogEntry Entry{Level, std::move(Message), Context ? Context->GetName() : ""};
    // An empty std::function tests false, and calling it would throw.
    if (*CurrentSink) {
        (*CurrentSink)(Entry);
    } else {
        std::fprintf(stderr, "%s\n", Entry.ToString().c_str());
    }
}

}  // namespace

std::string FLogEntry::ToString() const {
    const char* Label = Level == ELogLevel::Error ? "error: " : Level == ELogLevel::Warning ? "warning: " : "info: ";
    // A warning "No path" about "Door" reads "warning: No path (Door)".
    return Label + Message + (Context.empty() ? "" : " (" + Context + ")");
}

void Log::Info(std::string Message, const Object* Context) {
    Write(ELogLevel::Info, std::move(Message), Context);
}

void Log::Warning(std::string Message, const Object* Context) {
    Write(ELogLevel::Warning, std::move(Message), Context);
}

void Log::Error(std::string Message, const Object* Context) {
    Write(ELogLevel::Error, std::move(Message), Context);
}

bool Log::IsEnabled() {
    return bLogEnabled;
}

void Log::SetEnabled(bool bEnabled) {
    bLogEnabled = bEnabled;
}

// An empty sink brings back standard error.
void Log::SetSink(LogSink Sink) {
    CurrentSink = std::move(Sink);
}

}  // namespace Engine
