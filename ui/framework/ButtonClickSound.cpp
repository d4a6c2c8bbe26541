/*
 * Plays the Click sound as a UI effect whenever the button on the same object is clicked, and
 * stays silent without a button.
 */
#include "ui/framework/ButtonClickSound.h"

#include "engine/ui/Button.h"
#include "foundation/audio/Audio.h"

namespace Larkspur {

void ButtonClickSound::Start() {
    Button = GetComponent<Engine::Button>();
    if (Button) {
        Button->OnClick.Add(this, &ButtonClickSound::OnBtnClick);
    }
}

void ButtonClickSound::OnBtnClick() {
    Audio::Play("Click", Audio::ESFXType::UI);
}

}  // namespace Larkspur
