#pragma once

#include "engine/assets/Json.h"

#include <cstdint>
#include <functional>
#include <random>

namespace Fuzz {

// Changes JSON by its structure, so that an input gets past the parser and, most of the time, past the record's
// type checks too: numbers become extreme, texts are garbled, members go missing or multiply.
class JsonMutator {
public:
    // Picks the part of a scenario that is to change.
    using FChooser = std::function<Engine::Json&(Engine::Json& Scenario, JsonMutator& Mutator)>;

    // The body of a LLVMFuzzerCustomMutator. Without a chooser any part may change.
    static std::size_t MutateInput(std::uint8_t* Data, std::size_t Size, std::size_t MaxSize, unsigned Seed,
                                   const FChooser& Choose = {});

    // From 0 up to, not including, Count.
    std::size_t Below(std::size_t Count) { return m_Random() % Count; }

private:
    explicit JsonMutator(unsigned Seed) : m_Random(Seed) {}

    void Mutate(Engine::Json& Root);
    void MutateValue(Engine::Json& Value);
    void MutateContainer(Engine::Json& Container);
    Engine::Json DrawNumber(const Engine::Json& Old);
    std::string DrawText(std::string Old);
    bool OneIn(std::size_t Count) { return Below(Count) == 0; }

    template <class TList>
    auto& Pick(TList& List) {
        return List[Below(std::size(List))];
    }

    std::mt19937 m_Random;
};

}  // namespace Fuzz
