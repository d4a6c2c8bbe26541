#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/net/WebRequest.h"

namespace Engine {

// Web requests. They run side by side on a worker thread that starts with the first of them; those still under way
// when the runtime ends are dropped.
class WebClient {
public:
    // The operation ends on a later frame, on the main thread, and always with a response.
    static AsyncOperation<FWebResponse> Send(const FWebRequest& Request);
};

}  // namespace Engine
