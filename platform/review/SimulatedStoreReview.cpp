/*
 * Answers review requests and launches with the error codes set on it, and counts both.
 */
#include "platform/review/SimulatedStoreReview.h"

#include "platform/common/CallLater.h"

namespace Platform {

IStoreReview& IStoreReview::Get() {
    return Engine::Services::Get<IStoreReview, SimulatedStoreReview>();
}

SimulatedStoreReview& SimulatedStoreReview::Get() {
    return dynamic_cast<SimulatedStoreReview&>(IStoreReview::Get());
}

Engine::AsyncOperation<FReviewRequest> SimulatedStoreReview::RequestReviewFlow() {
    ++Requests;
    return AnswerLater(*this, 0, FReviewRequest{RequestErrorCode, {Requests}});
}

Engine::AsyncOperation<int> SimulatedStoreReview::LaunchReviewFlow(const FReviewInfo& Info) {
    // The request count doubles as the ticket: after two requests a launch with ticket 2 counts,
    // while one with ticket 1 is answered but not counted.
    Launches += Info.Ticket == Requests ? 1 : 0;
    return AnswerLater(*this, 0, LaunchErrorCode);
}

}  // namespace Platform
