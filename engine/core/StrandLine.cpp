#include "engine/core/StrandLine.h"

namespace Engine {

void StrandLine::Start(const std::shared_ptr<Strand>& Started) {
    if (!Started->IsOver()) {
        Started->Run();
    }
    if (!Started->IsOver()) {
        m_Waiting.push_back(Started);
        m_Summary.Note(Started->GetWait(), false);
    }
}

// By index: a strand may start others, which join this pass. The slots between Kept and Index are empty. A strand is
// asked whether it is over only when something may have ended it since the pass before, or in this one.
void StrandLine::RunEach() {
    const std::uint64_t Seen = Strand::CountOutsideEnds();
    bool bAsk = Seen != m_OutsideEnds || m_Summary.bEndedInLine;
    m_OutsideEnds = Seen;
    m_Summary = {};
    std::size_t Kept = 0;
    for (std::size_t Index = 0; Index < m_Waiting.size(); ++Index) {
        Strand& Each = *m_Waiting[Index];
        if (bAsk && Each.IsOver()) {
            // Its coroutines' locals go now, and their destructors may end other strands.
            m_Waiting[Index] = nullptr;
            continue;
        }
        bool bOver = false;
        if (Each.GetWait().IsDue()) {
            Each.Run();
            bOver = Each.IsOver();
            bAsk = bAsk || Strand::CountOutsideEnds() != Seen;
        }
        if (Kept != Index) {
            m_Waiting[Kept] = std::move(m_Waiting[Index]);
        }
        ++Kept;
        m_Summary.Note(Each.GetWait(), bOver);
    }
    m_Waiting.resize(Kept);
}

void StrandLine::FSummary::Note(const FStrandWait& Wait, bool bOver) {
    if (bOver) {
        bMustVisit = bEndedInLine = true;
    } else if (Wait.Condition) {
        bMustVisit = true;
    } else if (double& Clock = Earliest[static_cast<std::size_t>(Wait.Clock)]; Wait.End < Clock) {
        Clock = Wait.End;
    }
}

}  // namespace Engine
