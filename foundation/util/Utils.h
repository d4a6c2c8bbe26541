#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "foundation/util/ExtensionMethods.h"

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur {

// Small general services of the framework.
class Utils {
public:
    static bool InRange(int InValue, int MinInclusive, int MaxInclusive) {
        return MinInclusive <= InValue && InValue <= MaxInclusive;
    }

    // Linear and not clamped.
    static float Remap(float Value, float AOld, float BOld, float ANew, float BNew);
    // Each range is (start, end).
    static float Remap(float Value, Engine::Vec2 From, Engine::Vec2 To, bool bClamped);

    // Drops line feeds, carriage returns and blanks; tabs stay.
    static std::string RemoveAllWhitespacesAndNewLines(std::string InString);
    // Each code unit XOR the key's low 16 bits, so applying it twice gives the input back. None for an empty text.
    static std::optional<std::u16string> XorEncryption(std::u16string EncryptMe, int Key);

    // "( 1\t2\t )". Elements are values, objects with a ToString, or optionals of either (none is skipped).
    template <class T>
    static std::string ListToString(const std::vector<T>& ListToProceed) {
        if (ListToProceed.empty()) {
            return {};
        }
        std::string Text = "( ";
        for (const T& Element : ListToProceed) {
            Text += ToListEntry(Element);
        }
        return Text + " )";
    }

    template <class T>
    static T GetRandomFromList(const std::vector<T>& Entries) {
        return ExtensionMethods::Random(Entries);
    }

    // Appends the first T of each object of the subtree, active or not, depth first.
    template <class T>
    static void FindAllComponents(const Engine::Transform* TComp, std::vector<T*>& FoundList) {
        if (!TComp || !TComp->IsAlive()) {
            return;
        }
        if (T* Found = TComp->GetComponent<T>()) {
            FoundList.push_back(Found);
        }
        for (const Engine::Transform* Child : TComp->GetChildren()) {
            FindAllComponents(Child, FoundList);
        }
    }

    static void OpenURL(const std::string& Url, std::string_view PageTitle = {});
    static void OpenTermsAndPrivacyUrl();
    static void OpenInstagramUrl();
    static void OpenGameStoreUrl();

    // Keeps the screen awake, and leaves the log on in debug builds only.
    static void SleepAndLogDisable();
    // Instantiates the configuration object and moves it under Parent.
    static Engine::Routine LoadConfigPrefab(Engine::Ref<Engine::Transform> Parent);

private:
    template <class T>
    static std::string ToListEntry(const T& Element) {
        if constexpr (requires { Element.has_value(); }) {
            return Element ? ToListEntry(*Element) : std::string();
        } else if constexpr (requires { Element.ToString(); }) {
            return Element.ToString() + '\t';
        } else {
            return fmt::format("{}\t", Element);
        }
    }
};

}  // namespace Larkspur
