#include "content/Content.h"

namespace Gorvane::Content {

void Register() {}

}  // namespace Gorvane::Content
