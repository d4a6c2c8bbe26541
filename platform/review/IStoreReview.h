#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Service.h"

namespace Platform {

// The store's permission to launch one review flow.
struct FReviewInfo {
    int Ticket = 0;
};

struct FReviewRequest {
    int ErrorCode = 0;
    FReviewInfo Info;
};

// The store's in-app review. Its operations always end with a result; the error code 0 stands for none.
class IStoreReview : public Engine::Service {
public:
    static IStoreReview& Get();

    virtual Engine::AsyncOperation<FReviewRequest> RequestReviewFlow() = 0;
    // Gives the error code. The store alone decides whether a form is shown.
    virtual Engine::AsyncOperation<int> LaunchReviewFlow(const FReviewInfo& Info) = 0;
};

}  // namespace Platform
