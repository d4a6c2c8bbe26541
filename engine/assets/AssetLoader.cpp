#include "engine/assets/AssetLoader.h"

#include "engine/assets/ConfigAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Transform.h"

#include <filesystem>
#include <map>
#include <set>

namespace Engine {
namespace {

// Marks the root of an object that InstantiateAsync made.
class LoadedInstance final : public Component {};

class Catalogue final : public Service {
public:
    Catalogue() : Service(EFramePhase::Input) {}
    static Catalogue& Get() { return Services::Get<Catalogue>(); }

    // Calls Load at the start of the next frame; none from it fails the operation.
    template <class T, class TLoad>
    AsyncOperation<T> Request(TLoad Load) {
        const AsyncOperation<T> Operation;
        m_Requests.push_back([Operation, Load] { Operation.Complete(Load()); });
        return Operation;
    }

    std::optional<Template> FindTemplate(const std::string& Address) const {
        if (const auto Found = Templates.find(Address); Found != Templates.end()) {
            return Found->second;
        }
        Log::Error("No template has the address '" + Address + "'");
        return std::nullopt;
    }

    std::optional<Sprite> FindSprite(const std::string& Address) {
        if (!m_Sprites) {
            m_Sprites = ConfigAssets::LoadFile<FAddresses>("manifests/sprites.json").value_or(FAddresses());
        }
        if (m_Sprites->contains(Address)) {
            return Sprite{Address};
        }
        Log::Error("No sprite has the address '" + Address + "'");
        return std::nullopt;
    }

    std::map<std::string, Template> Templates;

private:
    using FAddresses = std::set<std::string>;

    void Tick() override {
        if (!m_Requests.empty()) {
            FinishRequests();
        }
    }

    // Apart, so that a frame without requests pays for a test alone.
    [[gnu::noinline]] void FinishRequests() {
        for (const auto& Finish : std::exchange(m_Requests, {})) {
            Finish();
        }
    }

    std::vector<std::function<void()>> m_Requests;
    std::optional<FAddresses> m_Sprites;
};

std::optional<Ref<Object>> InstantiateLoaded(const std::string& Address, Transform* Parent) {
    const std::optional<Template> Source = Catalogue::Get().FindTemplate(Address);
    if (!Source) {
        return std::nullopt;
    }
    Object& Instance = Object::Instantiate(*Source, Parent);
    Instance.AddComponent<LoadedInstance>();
    return &Instance;
}

}  // namespace

void AssetLoader::RegisterTemplate(const std::string& Address, Template::Builder Build) {
    Catalogue::Get().Templates[Address] = Template(std::filesystem::path(Address).stem(), std::move(Build));
}

void AssetLoader::UnregisterTemplate(const std::string& Address) {
    Catalogue::Get().Templates.erase(Address);
}

template <>
AsyncOperation<Template> AssetLoader::LoadAssetAsync(const std::string& Address) {
    return Catalogue::Get().Request<Template>([Address] { return Catalogue::Get().FindTemplate(Address); });
}

template <>
AsyncOperation<Sprite> AssetLoader::LoadAssetAsync(const std::string& Address) {
    return Catalogue::Get().Request<Sprite>([Address] { return Catalogue::Get().FindSprite(Address); });
}

AsyncOperation<Ref<Object>> AssetLoader::InstantiateAsync(const std::string& Address, Transform* Parent) {
    return Catalogue::Get().Request<Ref<Object>>([Address, bWantsParent = Parent != nullptr, Under = Ref(Parent)] {
        return bWantsParent && !Under ? std::nullopt : InstantiateLoaded(Address, Under);
    });
}

bool AssetLoader::ReleaseInstance(Object& Instance) {
    if (!Instance.GetComponent<LoadedInstance>()) {
        return false;
    }
    Object::Destroy(&Instance);
    return true;
}

}  // namespace Engine
