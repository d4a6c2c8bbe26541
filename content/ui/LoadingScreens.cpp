/*
 * Builds the two screens that hide loading. The first scene gets a canvas of its own with a
 * wordless label, while a level gets an overlay on its main canvas, with localised text.
 */
#include "content/ui/LoadingScreens.h"

#include "content/ui/UiKit.h"
#include "ui/framework/UILoaderBetween.h"
#include "ui/screens/settings/LoadingScene.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane::Content {
namespace {

using namespace UiKit;

constexpr FBox LoadingTextBox{.Size = {800, 120}};

}  // namespace

Object& BuildLoadingScreen() {
    Object& Canvas = AddMainCanvas();
    Image& Backdrop = AddImage(Canvas, "LoadingScreen", Fill, Palette::Plate);
    // This screen is up before any language is loaded, so it has no words.
    AddLabel(Backdrop, "LoadingText", LoadingTextBox, ". . .");
    Backdrop.GetObject().AddComponent<LoadingScene>();
    return Canvas;
}

UILoaderBetween& BuildLoader(Object& MainCanvas) {
    Object& Root = AddRect(MainCanvas, "Loader");
    Image& Backdrop = AddImage(Root, "Backdrop", Fill, Palette::Plate);
    // Catches presses, so the lobby beneath cannot be used while the loader is up.
    Backdrop.bRaycastTarget = true;

    auto& Loader = Root.AddComponent<UILoaderBetween>();
    Loader.LoaderBcgrImages = {&Backdrop};
    // Sits on the loader's root, so that one alpha value fades the backdrop and the text together.
    Loader.CanvasGroup = &Root.AddComponent<CanvasGroup>();
    Loader.NormalObject = &AddLocalisedLabel(Root, "LoadingText", LoadingTextBox, "SID_LOADING").GetObject();
    return Loader;
}

}  // namespace Gorvane::Content
