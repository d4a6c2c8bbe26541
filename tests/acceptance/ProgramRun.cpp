/*
 * Starts a program with posix_spawnp, collects its output through one pipe and reports how it
 * ended. ReadLine moves the text into m_Output, from which GetJsonLines parses it later. Wait
 * clears m_Child, so the destructor kills and reaps only a child that nobody has waited for.
 */
#include "tests/acceptance/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iterator>
#include <sstream>
#include <system_error>

namespace Gorvane {

namespace {

// The child inherits the limit; this process writes no file meanwhile.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(std::optional<rlim_t> Limit) {
        // Read even without a new limit, because the destructor restores it in either case. Only
        // the soft limit is lowered: an unprivileged process could not raise the hard one again.
        getrlimit(RLIMIT_FSIZE, &m_Usual);
        if (Limit) {
            const rlimit Lowered{*Limit, m_Usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &Lowered);
        }
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
    ~ScopedFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_Usual); }

private:
    rlimit m_Usual{};
};

// The program, behind the emulator that runs a cross-built one.
std::vector<std::string> Launcher(const std::string& Program) {
    std::istringstream Words(GORVANE_EMULATOR);
    std::vector<std::string> Command{std::istream_iterator<std::string>(Words), {}};
    Command.push_back(Program);
    return Command;
}

}  // namespace

ProgramRun::ProgramRun(std::vector<std::string> Arguments, std::optional<rlim_t> FileSizeLimit,
                       const std::string& Program) {
    const std::vector<std::string> Command = Launcher(Program);
    Arguments.insert(Arguments.begin(), Command.begin(), Command.end());
    // These point into the strings of Arguments, which must stay unchanged until the spawn is
    // done.
    std::vector<char*> Pointers;
    for (std::string& Each : Arguments) {
        Pointers.push_back(Each.data());
    }
    Pointers.push_back(nullptr);

    int Ends[2];
    if (pipe2(Ends, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    // The copies made by dup2 lack the close-on-exec flag, so the child keeps them while the
    // pipe's own two ends close.
    posix_spawn_file_actions_adddup2(&Actions, Ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&Actions, Ends[1], STDERR_FILENO);
    const int Error = [&] {
        const ScopedFileSizeLimit Limit(FileSizeLimit);
        return posix_spawnp(&m_Child, Pointers[0], &Actions, nullptr, Pointers.data(), environ);
    }();
    posix_spawn_file_actions_destroy(&Actions);
    // While this process held the write end, the pipe would not report its end and Wait would
    // hang.
    close(Ends[1]);
    if (Error != 0) {
        throw std::system_error(Error, std::generic_category(), Program);
    }
    m_Pipe = fdopen(Ends[0], "r");
}

ProgramRun::~ProgramRun() {
    if (m_Child) {
        Kill();
        Wait();
    }
    std::fclose(m_Pipe);
}

std::optional<std::string> ProgramRun::ReadLine() {
    std::string Line;
    for (int Letter = std::getc(m_Pipe); Letter != '\n'; Letter = std::getc(m_Pipe)) {
        // An unfinished last line is dropped, which spares GetJsonLines half a record after a
        // kill.
        if (Letter == EOF) {
            return std::nullopt;
        }
        Line += static_cast<char>(Letter);
    }
    m_Output += Line + '\n';
    return Line;
}

int ProgramRun::Wait() {
    // Reading comes before waitpid because a child that has filled the pipe blocks until somebody
    // reads.
    while (ReadLine()) {
    }
    int Status = 0;
    waitpid(std::exchange(m_Child, 0), &Status, 0);
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

void ProgramRun::Kill() {
    kill(m_Child, SIGKILL);
}

std::vector<Engine::Json> ProgramRun::GetJsonLines() const {
    std::vector<Engine::Json> Lines;
    std::istringstream Text(m_Output);
    for (std::string Line; std::getline(Text, Line);) {
        Lines.push_back(Engine::ParseJson(Line));
    }
    return Lines;
}

}  // namespace Gorvane
