#pragma once

#include "meta/tasks/ATaskImplementation.h"

#include <memory>

namespace Larkspur {

// A game subclasses it to say which implementation serves a task.
class TaskImplementationFactory {
public:
    virtual ~TaskImplementationFactory() = default;

    // Null when nothing serves the task.
    virtual std::unique_ptr<ATaskImplementation> GetImplementation(std::shared_ptr<FTask> /*InitialState*/) {
        return nullptr;
    }
};

}  // namespace Larkspur
