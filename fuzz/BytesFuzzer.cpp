// Raw bytes into every decoder of text or binary data: stored records before and after the cipher, dates, asset
// files, the binary object form, campaign names and tokens. What decodes must survive a round trip.

#include "engine/assets/AssetFiles.h"
#include "engine/assets/ConfigAssets.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "foundation/items/ItemsSO.h"
#include "foundation/locale/Locale.h"
#include "foundation/persistence/Base64.h"
#include "foundation/persistence/Persistence.h"
#include "foundation/persistence/SaveLoadData.h"
#include "foundation/util/TimerFormat.h"
#include "fuzz/support/FuzzRun.h"
#include "match/profile/FUser.h"
#include "services/attribution/AFAttributionSetup.h"
#include "services/backend/ServerConnection.h"

using namespace Engine;
using namespace Larkspur;
using Brenvik::AFAttributionSetup;
using Fuzz::Require;
using Gorvane::FUser;

namespace {

// The first call only has to survive arbitrary input, so its result is dropped. The second decodes
// well-formed text and must return every byte.
void DecodeBase64(const std::string& Bytes) {
    Base64::Decode(Bytes);
    Require(Base64::Decode(Base64::Encode(Bytes)) == Bytes, "Base64 to round-trip");
}

void DecodeDates(const std::string& Text) {
    if (const std::optional<DateTime> Time = DateText::FromIso8601(Text)) {
        // Compares times rather than texts, because one moment can be written in several ISO
        // forms.
        Require(DateText::FromIso8601(DateText::ToIso8601(*Time)) == Time, "an ISO date to round-trip");
    }
    if (const DateTime Time = Persistence::GetTimeFromPersist(Text, true); !Time.IsUnset()) {
        // Stricter than the ISO check: the text itself must come back, so a reader that accepted a
        // loose spelling of the stamp would fail here.
        Require(DateText::Format(Time, Persistence::DTFormatSec) == Text, "a time stamp to round-trip");
    }
}

// As the enciphered form, and as the older plain one.
void DecodeStoredRecords(const std::string& Text) {
    for (const std::string Name : {"Record_cr", "Record"}) {
        // Clears the backup of an earlier read, so that a match below can only come from this one.
        Prefs::DeleteKey(Name + "_bak");
        Prefs::SetString(Name, Text);
        const std::optional<FUser> Profile = Persistence::FindEncrypted<FUser>("Record");
        // Moved means that the key is gone and the unchanged text stands under the backup name.
        // Either outcome keeps the player's data, while a lost or altered text fails.
        const bool bMoved = !Prefs::HasKey(Name) && Prefs::GetString(Name + "_bak") == Text;
        Require(Prefs::GetString(Name) == Text || bMoved, "reading to keep a record in place or under its backup");
        if (Profile) {
            // Saved only after the check above, since writing the record could replace the text
            // being checked.
            Persistence::SaveEncrypted("Record", *Profile);
            Require(Persistence::FindEncrypted<FUser>("Record") == Profile, "a record to round-trip");
        }
    }
    Prefs::SetString(AFAttributionSetup::AF_ICD_DATA_SAVEKEY, Text);
    AFAttributionSetup::GetICD_SAVED();
}

void DecodeAssetFiles(const std::string& Text, Harness& Run) {
    AssetFiles::Override("config/Items.json", Text);
    ConfigAssets::Load<ItemsSO>("Items");

    AssetFiles::Override("resources/Locale_en.json", Text);
    Object::Create("Locale").AddComponent<Locale>().Init();
    Run.Step(2);
    // 100,000 seconds are 1 day, 3 hours, 46 minutes and 40 seconds, so all four postfixes in
    // force after the language file are used.
    TimerFormat::LongTime(100'000);
}

void DecodeBinaryObject(const std::string& Bytes) {
    std::optional<FUser> Profile;
    try {
        // JsonError is the accepted way to refuse bad bytes. An exception of another type leaves
        // this function and counts as a failure.
        Profile = SaveLoadData::FromByteArray<FUser>(SaveLoadData::Bytes(Bytes.begin(), Bytes.end()));
    } catch (const JsonError&) {
        return;
    }
    // An empty result is accepted too; only a decoded profile has to survive being written and
    // read again.
    Require(!Profile || SaveLoadData::FromByteArray<FUser>(SaveLoadData::ToByteArray(*Profile)) == Profile,
            "a binary object to round-trip");
}

void DecodeCampaignName(const std::string& Name) {
    if (const auto Cooldowns = AFAttributionSetup::ParseICDData(Name, Clock::UtcNow())) {
        Cooldowns->GetCampaignString(AFAttributionSetup::AF_INTER_CD_PREFIX, Clock::UtcNow());
        // Saves what was parsed from the name, so the stored form is tested with values that came
        // from the input.
        AFAttributionSetup::SetICD_SAVED(Cooldowns);
        Require(AFAttributionSetup::GetICD_SAVED() == Cooldowns, "the cooldowns to round-trip");
    }
    Brenvik::ROFData::ParseDataFromCampaignName(Name).GetCampaignString();
}

// As a whole token, and as the payload of one.
void DecodeToken(const std::string& Text) {
    auto& Server = Object::Create("Server").AddComponent<ServerConnection>();
    Server.SaveToken(Text);
    // Places the input in the middle of three dot-separated parts, Base64-encoded, so that it can
    // get past the outer form of a token.
    Server.SaveToken("header." + Base64::Encode(Text) + ".signature");
}

}  // namespace

// Each decoder gets the same input. Run is created before the decoders that use preferences,
// assets and objects, and it lasts until the return.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Input(Data, Data + Size);
    Fuzz::FuzzRun Run;
    DecodeBase64(Input);
    DecodeDates(Input);
    DecodeStoredRecords(Input);
    DecodeAssetFiles(Input, Run);
    DecodeBinaryObject(Input);
    DecodeCampaignName(Input);
    DecodeToken(Input);
    return 0;
}
