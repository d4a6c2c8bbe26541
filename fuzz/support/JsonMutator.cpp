/*
 * Alters one randomly chosen value in a JSON tree and leaves the others to stand. Mutate lists the
 * tree's values by pointer, picks one, and either replaces it outright or passes it on by type to
 * be changed as a container, a text or a number. The choices made here come from one generator
 * seeded by the caller, while garbling the bytes of a text is left to libFuzzer.
 */
#include "fuzz/support/JsonMutator.h"

#include <array>
#include <climits>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* Data, std::size_t Size, std::size_t MaxSize);

namespace Fuzz {

using namespace Engine;

namespace {

constexpr std::size_t MaxTextGrowth = 32;

constexpr std::array Integers{0,          1,           -1,      2,           -2,      3,           4,
                              5,          100,         -100,    9999,        1 << 24, 999'999'999, 1 << 30,
                              -(1 << 30), INT_MAX - 1, INT_MAX, INT_MIN + 1, INT_MIN};
constexpr std::array Reals{0.0, 0.5, -0.5, 0.999, 1.0, 1e-40, 1e-6, 1e6, -1e6, 1e19, -1e19, 3.4e38, -3.4e38, 1e300};
constexpr std::array Texts{"",
                           "{}{0}%s%n",
                           "../Cipher",
                           "Loading",
                           "01/01/0001 00:00:01",
                           "12/31/9999 23:59:59",
                           "12/31/9999 23:59",
                           "0001-01-01T00:00:01+23:59",
                           "9999-12-31T23:59:59.9999999-23:59"};

// The root itself is listed, so Pick never gets an empty list. The pointers hold only until the
// tree changes, which is why Mutate makes a single change per list.
void CollectValues(Json& Value, std::vector<Json*>& Values) {
    Values.push_back(&Value);
    if (Value.is_structured()) {
        for (Json& Child : Value) {
            CollectValues(Child, Values);
        }
    }
}

}  // namespace

void JsonMutator::Mutate(Json& Root) {
    std::vector<Json*> Values;
    CollectValues(Root, Values);
    Json& Value = *Pick(Values);
    if (OneIn(16)) {
        // The copy is complete before the assignment, since the picked value may contain Value or
        // lie inside it.
        Value = OneIn(2) ? Json() : Json(*Pick(Values));
    } else {
        MutateValue(Value);
    }
}

void JsonMutator::MutateValue(Json& Value) {
    if (Value.is_structured()) {
        MutateContainer(Value);
    } else if (Value.is_string()) {
        Value = DrawText(Value.get<std::string>());
    } else if (Value.is_boolean()) {
        Value = !Value.get<bool>();
    } else {
        // Null ends up here too and becomes a number.
        Value = DrawNumber(Value);
    }
}

void JsonMutator::MutateContainer(Json& Container) {
    if (Container.empty()) {
        return;
    }
    const auto Child = std::next(Container.begin(), static_cast<std::ptrdiff_t>(Below(Container.size())));
    // An array loses one element, repeats one or is cut short, each with a chance of one in three.
    // An object can only lose a member.
    if (!Container.is_array() || OneIn(3)) {
        Container.erase(Child);
    } else if (OneIn(2)) {
        // Copied first, because growing the array may move the element.
        Container.push_back(Json(*Child));
    } else {
        Container.erase(Child, Container.end());
    }
}

// A whole number may stand in a field that holds fractions.
Json JsonMutator::DrawNumber(const Json& Old) {
    if (Old.is_number_float() ? !OneIn(4) : OneIn(5)) {
        return Pick(Reals);
    }
    // The shift varies the magnitude: by 0 the number keeps its full range, by 31 only 0 or -1 is
    // left.
    return OneIn(8) ? static_cast<int>(m_Random()) >> Below(32) : Pick(Integers);
}

std::string JsonMutator::DrawText(std::string Old) {
    if (OneIn(3)) {
        return Pick(Texts);
    }
    // The added 1 keeps Below from dividing by zero on an empty text.
    if (const std::size_t Digit = Old.find_first_of("0123456789", Below(Old.size() + 1));
        Digit != std::string::npos && OneIn(2)) {
        // With 100 picked, "wave 12" searched from its start becomes "wave 100". Digits that run
        // to the end give npos, and replace clips the count.
        return Old.replace(Digit, Old.find_first_not_of("0123456789", Digit) - Digit, std::to_string(Pick(Integers)));
    }
    const std::size_t Size = Old.size();
    // libFuzzer writes in place, so the room to grow must exist before the call; the second resize
    // cuts the text to the size it returns.
    Old.resize(Size + MaxTextGrowth);
    Old.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(Old.data()), Size, Old.size()));
    return Old;
}

}  // namespace Fuzz
