#pragma once

#include "engine/render/Material.h"
#include "foundation/core/AManager.h"
#include "foundation/pool/Pool.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
}

namespace Larkspur {

class GOPool;
class PoolObject;

// The scene's pools of ready-made objects, by tag. The static operations never create the manager: without one
// they give nothing.
class TheObjectPool final : public AManager<TheObjectPool> {
public:
    // For a component on a pooled copy's root that wants to know when the copy is handed out and taken back.
    class IPoolObject {
    public:
        virtual void PoolBeginPlay() = 0;
        virtual void PoolEndPlay() = 0;

    protected:
        ~IPoolObject() = default;
    };

    TheObjectPool();
    ~TheObjectPool() override;

    // An active copy, or null. The caller may reparent it until it is put back.
    static Engine::Object* Get(std::string_view Tag, bool bSetPosAndRot = true);
    static Engine::Object* Get(std::string_view Tag, const Engine::Vec3& Position,
                               const Engine::Quat& Rotation = Engine::NoRotation, bool bSetPosAndRot = true);
    // The same, but only when Pos is on screen.
    static Engine::Object* PlayVFX(std::string_view StrID, const Engine::Vec3& Pos, const Engine::Quat& Rot);
    static void PutBack(PoolObject* PObject);
    static void SetActive(std::string_view Tag, PoolObject* PObject, bool bActive);
    static bool Has(std::string_view Tag);

    static Engine::Object* GetSceneObject(std::string_view Tag);
    static Engine::MaterialPtr GetMaterial(int Index);
    static Engine::Transform* GetTransform();

    // The first description of a tag wins.
    void InitSinglePool(const Pool& PObject);
    // Only lists a description: one added after Init stays unbuilt.
    void Add(const Engine::Template& PrefabToPool, int Amount, Pool::ResizePolicy ResizeToSet);
    // Builds a pool, tagged with the template's name, at once.
    void RuntimeAdd(const Engine::Template& PrefabToPool, int Amount, Pool::ResizePolicy ResizeToSet);

    Engine::Ref<Engine::Camera> Cam;
    std::vector<Pool> Pools;
    std::vector<Engine::Ref<Engine::Object>> SceneObjects;
    std::vector<Engine::MaterialPtr> Materials;

protected:
    void Init() override;

private:
    GOPool* FindPool(std::string_view Tag) const;
    GOPool* FindPoolOrReport(std::string_view Tag) const;

    std::map<std::string, std::unique_ptr<GOPool>, std::less<>> PoolDict;
    std::map<std::string, Engine::Ref<Engine::Object>, std::less<>> SceneObjDic;
};

}  // namespace Larkspur
