#pragma once

#include "engine/assets/Json.h"

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace Gorvane {

// The game's executable as a child process, with its standard output and error on one pipe.
class ProgramRun {
public:
    // With a FileSizeLimit, no file that the program writes may grow beyond that many bytes. Program is the game's
    // executable unless another copy of it is named.
    explicit ProgramRun(std::vector<std::string> Arguments, std::optional<rlim_t> FileSizeLimit = std::nullopt,
                        const std::string& Program = GORVANE_PROGRAM);
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
    ~ProgramRun();

    // None once the output has ended.
    std::optional<std::string> ReadLine();
    // Reads the rest of the output and gives the exit code; -1 when a signal ended the process.
    int Wait();
    void Kill();

    // What has been read so far.
    const std::string& GetOutput() const { return m_Output; }
    std::vector<Engine::Json> GetJsonLines() const;

private:
    pid_t m_Child = 0;
    std::FILE* m_Pipe = nullptr;
    std::string m_Output;
};

}  // namespace Gorvane
