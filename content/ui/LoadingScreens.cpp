#include "content/ui/LoadingScreens.h"

#include "content/ui/UiKit.h"
#include "ui/framework/UILoaderBetween.h"
#include "ui/screens/settings/LoadingScene.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane::Content {
namespace {

using namespace UiKit;

Text& AddLoadingLabel(FNode Parent) {
    return AddLocalisedLabel(Parent, "LoadingText", {.Size = {800, 120}}, "SID_LOADING");
}

}  // namespace

Object& BuildLoadingScreen() {
    Object& Canvas = AddMainCanvas();
    Image& Backdrop = AddImage(Canvas, "LoadingScreen", Fill, Palette::Plate);
    AddLoadingLabel(Backdrop);
    Backdrop.GetObject().AddComponent<LoadingScene>();
    return Canvas;
}

UILoaderBetween& BuildLoader(Object& MainCanvas) {
    Object& Root = AddRect(MainCanvas, "Loader");
    Image& Backdrop = AddImage(Root, "Backdrop", Fill, Palette::Plate);
    Backdrop.bRaycastTarget = true;

    auto& Loader = Root.AddComponent<UILoaderBetween>();
    Loader.LoaderBcgrImages = {&Backdrop};
    Loader.CanvasGroup = &Root.AddComponent<CanvasGroup>();
    Loader.NormalObject = &AddLoadingLabel(Root).GetObject();
    return Loader;
}

}  // namespace Gorvane::Content
