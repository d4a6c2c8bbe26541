/*
 * Holds one language's entries of id and text as read from JSON, and derives its resource name
 * from the language code alone.
 */
#pragma once

#include "engine/assets/JsonFwd.h"

#include <string>
#include <vector>

namespace Larkspur {

struct LocaleEntry {
    std::string SID;
    std::string LString;
};

// The content of one language file.
struct LocaleData {
    std::string LanguageCode;
    std::vector<LocaleEntry> Data;

    std::string GetResourceName() const { return "Locale_" + LanguageCode; }
    // With the code "en" this gives "Locale_en.json" or "Locale_en.bytes".
    std::string GetFileName(bool bJson) const { return GetResourceName() + (bJson ? ".json" : ".bytes"); }
};

ENGINE_DECLARE_JSON_CONFIG(LocaleEntry);
ENGINE_DECLARE_JSON_CONFIG(LocaleData);

}  // namespace Larkspur
