#include "engine/core/StrandLine.h"

namespace Engine {

// Inline in each walk, where a call per strand would cost about as much as the note.
[[gnu::always_inline]] inline void StrandLine::FSummary::Note(const FStrandWait& Wait, bool bOver, std::size_t Index) {
    if (bOver) {
        bEndedInLine = true;
    } else if (Wait.Condition) {
        Polled.push_back({.Condition = Wait.Condition, .Frame = Wait.Frame, .Index = Index});
    } else if (double& Clock = Earliest[static_cast<std::size_t>(Wait.Clock)]; Wait.End < Clock) {
        Clock = Wait.End;
    }
}

void StrandLine::Start(const std::shared_ptr<Strand>& Started) {
    if (!Started->IsOver()) {
        Started->Run();
    }
    if (!Started->IsOver()) {
        m_Waiting.push_back(Started);
        if (!m_bWalking) {
            m_Summary.Note(Started->GetWait(), false, m_Waiting.size() - 1);
        }
    }
}

void StrandLine::RunEach() {
    const std::uint64_t Seen = Strand::CountOutsideEnds();
    const bool bAsk = Seen != m_OutsideEnds || m_Summary.bEndedInLine;
    m_OutsideEnds = Seen;
    m_Summary.Reset();
    Walk(0, NoneDue, bAsk);
}

// Only polling strands can be due, and nothing is over. The first one due starts a walk there, as if the line had
// been walked to it: the strands before it are noted unchanged.
void StrandLine::RunPolled() {
    const std::int64_t Frame = Time::FrameCount();
    for (std::size_t Each = 0; Each < m_Summary.Polled.size(); ++Each) {
        // A copy: a condition may start a strand, which joins the polls.
        const FPoll Poll = m_Summary.Polled[Each];
        if (Poll.Frame != Frame && Poll.Condition->IsMet()) {
            const std::size_t Due = Poll.Index;
            m_Summary.Reset();
            for (std::size_t Index = 0; Index < Due; ++Index) {
                m_Summary.Note(m_Waiting[Index]->GetWait(), false, Index);
            }
            Walk(Due, Due, false);
            return;
        }
    }
}

// By index: a strand may start others, which join this walk. The slots between Kept and Index are empty. A strand is
// asked whether it is over only when something may have ended it since the pass before, or in this one.
void StrandLine::Walk(std::size_t First, std::size_t KnownDue, bool bAsk) {
    const std::uint64_t Seen = m_OutsideEnds;
    m_bWalking = true;
    std::size_t Kept = First;
    for (std::size_t Index = First; Index < m_Waiting.size(); ++Index) {
        Strand& Each = *m_Waiting[Index];
        if (bAsk && Each.IsOver()) {
            // Its coroutines' locals go now, and their destructors may end other strands.
            m_Waiting[Index] = nullptr;
            continue;
        }
        bool bOver = false;
        if (Index == KnownDue || Each.GetWait().IsDue()) {
            Each.Run();
            bOver = Each.IsOver();
            bAsk = bAsk || Strand::CountOutsideEnds() != Seen;
        }
        if (Kept != Index) {
            m_Waiting[Kept] = std::move(m_Waiting[Index]);
        }
        m_Summary.Note(Each.GetWait(), bOver, Kept);
        ++Kept;
    }
    m_Waiting.resize(Kept);
    m_bWalking = false;
}

// Keeps the polls' storage, so that a pass does not allocate.
void StrandLine::FSummary::Reset() {
    Earliest = {Never, Never, Never};
    Polled.clear();
    bEndedInLine = false;
}

}  // namespace Engine
