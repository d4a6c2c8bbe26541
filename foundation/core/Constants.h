#pragma once

// Names that stored data and content rely on.
namespace Larkspur::Constants {

// Stored as its number; the name is the language code.
enum class Lang { en, ru, NUM };

namespace UserPrefKeys {
inline constexpr char UserEKey[] = "MB280XGHJ";
inline constexpr char Lang[] = "Lang";
inline constexpr char VisitedTime[] = "VisitedTime";
inline constexpr char LastActiveTime[] = "LastActiveTime";
inline constexpr char User[] = "USER_PROFILE";
}  // namespace UserPrefKeys

namespace ItemTypes {
inline constexpr char Resource[] = "Resource";
inline constexpr char LootBox[] = "LootBox";
}  // namespace ItemTypes

// The player's gold and rating items.
namespace Inv {
inline constexpr const auto& ResType = ItemTypes::Resource;
inline constexpr char Soft[] = "SOFT";
inline constexpr char Rating[] = "RATING";
}  // namespace Inv

// Pool tags of the flying reward icons.
namespace VFX {
inline constexpr char SoftVFX[] = "UIResVFX";
inline constexpr char SoftVFXBunch[] = "UIResVFXBunch";
}  // namespace VFX

namespace Tags {
inline constexpr char MainCanvas[] = "MainCanvas";
}  // namespace Tags

}  // namespace Larkspur::Constants
