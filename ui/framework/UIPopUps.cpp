/*
 * Shows messages as toasts held in a queue. A toast is either instantiated asynchronously or taken
 * from the front, and Present puts it at the back.
 */
#include "ui/framework/UIPopUps.h"

#include "engine/assets/AssetLoader.h"
#include "ui/framework/UIPopupMessage.h"

using namespace Engine;

namespace Larkspur {
namespace {

constexpr std::size_t MaxToasts = 3;

}  // namespace

void UIPopUps::ShowInfoPanel(const std::string& SidText) {
    // With three toasts queued, the fourth message takes the front one and requeues it, so the
    // count stays at three.
    if (InfoPanels.size() >= MaxToasts) {
        UIPopupMessage& Oldest = *InfoPanels.front();
        InfoPanels.pop();
        Present(Oldest, SidText);
        return;
    }
    // The text is captured by copy because the caller's string may be gone when the toast arrives.
    Spawn(InfoPanelRef, [this, SidText](Panel* Arrived) {
        if (auto* Toast = dynamic_cast<UIPopupMessage*>(Arrived)) {
            Present(*Toast, SidText);
        }
    });
}

void UIPopUps::Spawn(const std::string& Address, FSpawnCallback Callback) {
    StartTask(RunSpawn(Address, std::move(Callback)));
}

// Address is taken by value, since the task outlives the call that started it.
Task<> UIPopUps::RunSpawn(std::string Address, FSpawnCallback Callback) {
    const std::optional<Ref<Object>> Made = co_await AssetLoader::InstantiateAsync(Address, &GetTransform());
    if (Made && *Made) {
        Callback((*Made)->GetComponent<Panel>());
    }
}

void UIPopUps::Present(UIPopupMessage& Toast, const std::string& SidText) {
    Toast.Show(SidText);
    Toast.GetTransform().SetAsLastSibling();
    InfoPanels.emplace(&Toast);
}

}  // namespace Larkspur
