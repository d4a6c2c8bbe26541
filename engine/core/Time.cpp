#include "engine/core/Time.h"

namespace Engine {

Time::FState Time::s_State;

}  // namespace Engine
