#pragma once

#include "engine/core/Strand.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Waiting strands, resumed in the order they were started. The line knows the earliest end of its timed waits, the
// conditions its strands poll and whether anything may have ended one of its strands, so that a frame in which nothing
// is due reads no strand, and a frame in which only a condition may be due polls it without walking the line.
class StrandLine {
public:
    // Runs the strand to its first wait and keeps it if it waits.
    void Start(const std::shared_ptr<Strand>& Started);
    // Resumes the strands that are due and lets go of those that are over. Inline, for the frames with nothing to do.
    void RunDue() {
        if (m_Waiting.empty()) {
            return;
        }
        if (MustWalk()) {
            RunEach();
        } else if (!m_Summary.Polled.empty()) {
            RunPolled();
        }
    }
    // Ends whatever still waits.
    void Clear() {
        m_Summary.Reset();
        std::exchange(m_Waiting, {});
    }

private:
    static constexpr std::size_t ClockCount = static_cast<std::size_t>(EClock::Real) + 1;
    static constexpr double Never = std::numeric_limits<double>::infinity();
    static constexpr std::size_t NoneDue = std::numeric_limits<std::size_t>::max();

    // A strand that polls a condition, with its wait as the strand holds it.
    struct FPoll {
        const ICondition* Condition;
        std::int64_t Frame;
        std::size_t Index;
    };

    // What a pass learns of the strands it keeps.
    struct FSummary {
        // By clock, the earliest end of a timed wait.
        std::array<double, ClockCount> Earliest{Never, Never, Never};
        // The strands that poll a condition, in the line's order.
        std::vector<FPoll> Polled;
        // Some strand ended as it ran, so the next pass asks each whether it is over.
        bool bEndedInLine = false;

        void Note(const FStrandWait& Wait, bool bOver, std::size_t Index);
        void Reset();
    };

    // Whether a strand other than a polling one may be due, or one may be over.
    bool MustWalk() const {
        if (m_Summary.bEndedInLine || Strand::CountOutsideEnds() != m_OutsideEnds) {
            return true;
        }
        const auto& Earliest = m_Summary.Earliest;
        return Time::GameTime() >= Earliest[static_cast<std::size_t>(EClock::Scaled)] ||
               Time::UnscaledTime() >= Earliest[static_cast<std::size_t>(EClock::Unscaled)] ||
               Time::RealtimeSinceStartup() >= Earliest[static_cast<std::size_t>(EClock::Real)];
    }
    void RunEach();
    void RunPolled();
    void Walk(std::size_t First, std::size_t KnownDue, bool bAsk);

    std::vector<std::shared_ptr<Strand>> m_Waiting;
    FSummary m_Summary;
    // Strand::CountOutsideEnds when the last pass began: while it holds, no strand has been ended from outside.
    std::uint64_t m_OutsideEnds = 0;
    // A walk notes each strand as it reaches it, those started meanwhile included.
    bool m_bWalking = false;
};

}  // namespace Engine
