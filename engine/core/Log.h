#pragma once

#include <functional>
#include <string>

namespace Engine {

class Object;

enum class ELogLevel { Info, Warning, Error };

struct FLogEntry {
    ELogLevel Level = ELogLevel::Info;
    std::string Message;
    std::string Context;  // the name of the object concerned, or empty

    std::string ToString() const;
};

using LogSink = std::function<void(const FLogEntry&)>;

// The engine's log. Entries go to the runtime's sink, or to standard error when it has none. Main thread only.
class Log {
public:
    static void Info(std::string Message, const Object* Context = nullptr);
    static void Warning(std::string Message, const Object* Context = nullptr);
    static void Error(std::string Message, const Object* Context = nullptr);

    static bool IsEnabled();
    static void SetEnabled(bool bEnabled);

private:
    friend class Runtime;

    static void SetSink(LogSink Sink);
};

}  // namespace Engine
