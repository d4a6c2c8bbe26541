#pragma once

#include "engine/assets/Json.h"

#include <random>
#include <string>

namespace Fuzz {

// Changes JSON by its structure, so that an input gets past the parser and, most of the time, past the record's
// type checks too: numbers become extreme, texts are garbled, members go missing or multiply.
class JsonMutator {
public:
    explicit JsonMutator(unsigned Seed) : m_Random(Seed) {}

    // Changes one value, at any depth.
    void Mutate(Engine::Json& Root);
    // From 0 up to, not including, Count.
    std::size_t Below(std::size_t Count) { return m_Random() % Count; }

private:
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
