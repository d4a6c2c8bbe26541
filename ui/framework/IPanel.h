#pragma once

#include <functional>

namespace Engine {
class Object;
}

namespace Larkspur {

// A piece of the interface that opens and closes, as the panel manager sees it.
class IPanel {
public:
    using FCloseStartCallback = std::function<void(IPanel&)>;
    using FCloseFinishCallback = std::function<void(IPanel&, bool bDeleteOnClose)>;

    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual Engine::Object& GetGameObject() const = 0;
    // Whether the show or the close animation is running.
    virtual bool IsShowing() const = 0;
    virtual bool IsClosing() const = 0;
    virtual bool IsCanCloseByBack() const = 0;
    virtual void InitCloseCallbacksInUIManager(FCloseStartCallback CloseStartCallback,
                                               FCloseFinishCallback CloseFinishCallback) = 0;

protected:
    ~IPanel() = default;
};

}  // namespace Larkspur
