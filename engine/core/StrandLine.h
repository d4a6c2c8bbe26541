#pragma once

#include "engine/core/Strand.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Engine {

// Waiting strands, resumed in the order they were started. The line knows the earliest end of its timed waits and
// whether anything may have ended one of its strands, so that a frame in which nothing is due reads no strand.
class StrandLine {
public:
    // Runs the strand to its first wait and keeps it if it waits.
    void Start(const std::shared_ptr<Strand>& Started);
    // Resumes the strands that are due and lets go of those that are over. Inline, for the frames with nothing to do.
    void RunDue() {
        if (MayHaveWork()) {
            RunEach();
        }
    }
    // Ends whatever still waits.
    void Clear() { std::exchange(m_Waiting, {}); }

private:
    static constexpr std::size_t ClockCount = static_cast<std::size_t>(EClock::Real) + 1;
    static constexpr double Never = std::numeric_limits<double>::infinity();

    // What a pass learns of the strands it keeps.
    struct FSummary {
        // By clock, the earliest end of a timed wait.
        std::array<double, ClockCount> Earliest{Never, Never, Never};
        // Some strand polls a condition, or is over and still to be let go of.
        bool bMustVisit = false;
        // Some strand ended as it ran, so the next pass asks each whether it is over.
        bool bEndedInLine = false;

        void Note(const FStrandWait& Wait, bool bOver);
    };

    bool MayHaveWork() const {
        if (m_Waiting.empty()) {
            return false;
        }
        if (m_Summary.bMustVisit || Strand::CountOutsideEnds() != m_OutsideEnds) {
            return true;
        }
        const auto& Earliest = m_Summary.Earliest;
        return Time::GameTime() >= Earliest[static_cast<std::size_t>(EClock::Scaled)] ||
               Time::UnscaledTime() >= Earliest[static_cast<std::size_t>(EClock::Unscaled)] ||
               Time::RealtimeSinceStartup() >= Earliest[static_cast<std::size_t>(EClock::Real)];
    }
    void RunEach();

    std::vector<std::shared_ptr<Strand>> m_Waiting;
    FSummary m_Summary;
    // Strand::CountOutsideEnds when the last pass began: while it holds, no strand has been ended from outside.
    std::uint64_t m_OutsideEnds = 0;
};

}  // namespace Engine
