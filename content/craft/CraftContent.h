#pragma once

namespace Engine {
class Object;
}

namespace Velmora {
class CraftMachine;
}

namespace Gorvane::Content {

// Adds the craft machine to Owner, with its gacha and its config.
Velmora::CraftMachine& AddCraftMachine(Engine::Object& Owner);

}  // namespace Gorvane::Content
