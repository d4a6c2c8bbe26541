/*
 * Hands itself over once, on Start, and only if Audio::Init has already set the instance.
 */
#include "foundation/audio/SceneAudio.h"

#include "foundation/audio/Audio.h"

namespace Larkspur {

void SceneAudio::Start() {
    if (Audio::I) {
        Audio::I->InitSoundTableForScene(this);
    }
}

}  // namespace Larkspur
