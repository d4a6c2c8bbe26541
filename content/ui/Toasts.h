#pragma once

namespace Engine {
class Object;
}

namespace Larkspur {
class UIPopUps;
class UIPopupMessage;
}  // namespace Larkspur

namespace Gorvane::Content {

void RegisterToasts();

Larkspur::UIPopUps& BuildToastSpawner(Engine::Object& Parent);
// The hidden toast that tells of the gold paid after an interstitial.
Larkspur::UIPopupMessage& BuildBonusToast(Engine::Object& Parent);

}  // namespace Gorvane::Content
