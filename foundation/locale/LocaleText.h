#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace Engine {
class Text;
}

namespace Larkspur {

class Locale;

// Localises the text label on its object, whose authored text is the id.
class LocaleText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> Label;
    // Shows each "\N" of a text as a line break.
    bool IsCheckForNewline = false;

    virtual void UpdateText(const Locale& Loc);
    // Shows a text that is localised already; a later UpdateText localises NewSid.
    virtual void SetText(std::string NewText, std::string NewSid);

protected:
    void Start() override;

    std::string Sid;
    bool IsInitialised = false;

private:
    void Show(std::string Text);
};

}  // namespace Larkspur
