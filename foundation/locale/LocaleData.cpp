#include "foundation/locale/LocaleData.h"

#include "engine/assets/Json.h"

using namespace Engine;

namespace Larkspur {

// A null entry reads as one without an id, which the table skips.
void from_json(const Json& Source, LocaleEntry& Value) {
    if (!Source.is_null()) {
        ReadOptional(Source, "SID", Value.SID);
        ReadOptional(Source, "LString", Value.LString);
    }
}

void from_json(const Json& Source, LocaleData& Value) {
    ReadOptional(Source, "LanguageCode", Value.LanguageCode);
    ReadOptional(Source, "Data", Value.Data);
}

}  // namespace Larkspur
