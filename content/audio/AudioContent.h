#pragma once

namespace Engine {
class Object;
}

namespace Larkspur {
class Audio;
class SceneAudio;
}  // namespace Larkspur

namespace Gorvane::Content {

// Adds the sound manager to Owner, with its three sources on child objects. Its holder calls Init.
Larkspur::Audio& AddAudio(Engine::Object& Owner);

// Makes a level scene's "SceneAudio" object, with every sound and the music.
Larkspur::SceneAudio& BuildSceneAudio();

}  // namespace Gorvane::Content
