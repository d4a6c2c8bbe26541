#pragma once

#include "platform/review/IStoreReview.h"

namespace Platform {

// Answers on the next frame, by default without an error.
class SimulatedStoreReview final : public IStoreReview {
public:
    static SimulatedStoreReview& Get();

    int RequestErrorCode = 0;
    int LaunchErrorCode = 0;

    int Requests = 0;
    // Only launches with the latest request's information count.
    int Launches = 0;

    Engine::AsyncOperation<FReviewRequest> RequestReviewFlow() override;
    Engine::AsyncOperation<int> LaunchReviewFlow(const FReviewInfo& Info) override;
};

}  // namespace Platform
