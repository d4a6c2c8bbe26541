/*
 * Builds toasts that slide in from above the screen. The common one is a template registered under
 * an address, which the spawner is given in place of an object; the bonus toast is built directly
 * in the scene by the same function, with an amount added.
 */
#include "content/ui/Toasts.h"

#include "content/ui/UiKit.h"
#include "engine/assets/AssetLoader.h"
#include "ui/framework/UIPopUps.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIShowHideElement.h"
#include "ui/screens/lobby/UIResView.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane::Content {
namespace {

using namespace UiKit;

constexpr char ToastAddress[] = "UI/BP_InfoPanel.prefab";

// It slides down from above the screen and lets touches through.
UIPopupMessage& MakeToast(Object& Root) {
    Place(Root, {{0, -480}, {900, 140}, Anchor::Top});
    AddImage(Root, "Plate", Fill, Palette::Plate);
    auto& Toast = Root.AddComponent<UIPopupMessage>();
    Toast.Description = &AddRect(Root, "Description").AddComponent<RichText>();
    // The slide takes the current position as the shown one, so Place must come first. Hidden, the
    // centre is 120 above the screen's top, and half the height is 70, so 50 stays clear.
    Toast.SHE = &MakeSliding(Root, {0, 600});
    return Toast;
}

}  // namespace

void RegisterToasts() {
    AssetLoader::RegisterTemplate(ToastAddress, MakeToast);
}

UIPopUps& BuildToastSpawner(Object& Parent) {
    auto& Spawner = AddRect(Parent, "Toasts").AddComponent<UIPopUps>();
    // Only the address is stored, so RegisterToasts must run before the first toast is loaded.
    Spawner.InfoPanelRef = ToastAddress;
    return Spawner;
}

UIPopupMessage& BuildBonusToast(Object& Parent) {
    Object& Root = AddRect(Parent, "BonusToast");
    // This also replaces the stretched rectangle that AddRect gave the root.
    UIPopupMessage& Toast = MakeToast(Root);
    Text& Amount = AddLabel(Root, "Amount", {{-130, 0}, {220, 100}, Anchor::Right});
    Amount.Color = Palette::Gold;
    Root.AddComponent<UIResView>().m_resAmountText = &Amount;
    return Toast;
}

}  // namespace Gorvane::Content
