/*
 * Asks Audio to play a type on each of three events. The click is connected in OnEnable and
 * dropped in OnDisable, so switching the object off and on does not double its sound.
 */
#include "foundation/audio/PlayAudio.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "foundation/util/ExtensionMethods.h"

namespace Larkspur {

using namespace Engine;

void PlayAudio::OnEnable() {
    if (Button* Control = OnClickSound.empty() ? nullptr : GetComponent<Button>()) {
        m_Click = Control->OnClick.Add(this, [this] { Play(OnClickSound); });
    }
    Play(OnEnableSound);
}

void PlayAudio::OnDisable() {
    m_Click.Disconnect();
    Play(OnDisableSound);
}

void PlayAudio::Play(const std::string& Sound) const {
    if (Sound.empty()) {
        return;
    }
    // Without a main camera there is nothing to test the position against, and the sound is
    // played.
    const Camera* View = bOnScreenOnly ? Camera::Main() : nullptr;
    if (!View || ExtensionMethods::IsOnScreen(View, GetTransform().GetPosition())) {
        Audio::Play(Sound, Type);
    }
}

}  // namespace Larkspur
