/*
 * Supplies nicknames from a fixed table of string literals, which last as long as the program, so
 * the views in it never dangle. The size 469 stands in both the declaration and the definition and
 * has to change with the list. One name too many does not compile, but one too few does: with 468
 * names, Names[468] would be an empty view that could be drawn. Lengths run from 2 characters, as
 * in Bo, to 22 in The_Very_Last_Sandwich, which matters to the label that shows them.
 */
#include "match/hero/RandomNames.h"

#include "foundation/util/ExtensionMethods.h"

namespace Gorvane {

// Copies the drawn view into a string of its own, so the caller may keep or change the result
// without touching the table. It takes no arguments and records nothing, so it cannot steer clear
// of the player's name or of one already given; a caller that needs distinct names has to compare
// and draw again. The text comes back exactly as listed, and it is not all ASCII: Grandma’s_Pie
// has 13 characters but takes 15 bytes in UTF-8, so code that cuts names by size() could split the
// apostrophe.
std::string RandomNames::GetName() {
    return std::string(Larkspur::ExtensionMethods::Random(Names));
}

// clang-format off
const std::array<std::string_view, 469> RandomNames::Names = {
    "100%Hungry", "Amber_Dumpling", "Amber_Golem", "Amber_Jackal", "Amber_Rhino", "Amber_Toucan", "Amber_Weasel",
    "Angry_Bandit", "Angry_Bison", "Angry_Otter", "Arctic_Coyote", "Arctic_Crumb", "Arctic_Lynx", "Arctic_Narwhal",
    "Arctic_Turnip", "Atomic-Griffin", "Atomic_Bandit", "Atomic_Dragon", "Atomic_Goblin", "Atomic_Noodle",
    "Atomic_Ogre", "Atomic_Raccoon", "Atomic_Waffle", "Bandit98", "Beetle72", "Big-Chew-7", "Biscuit15", "Biscuit20",
    "Bite39", "Bitter_Dragon", "Bitter_Dumpling", "Bitter_Lynx", "Bitter_Owl", "BitterBoulder", "BitterLlama",
    "BitterWizard", "Blazing_Goblin", "Bo", "Bouncy_Biscuit", "Bouncy_Lobster", "Bouncy_Ogre", "Bouncy_Viper",
    "Bouncy_Wizard", "Bouncy_Yak", "BouncyAnvil", "Brave_Crumb", "Brave_Griffin", "Breezy_Fang", "Breezy_Gecko",
    "Breezy_Ghost", "Breezy_Lantern", "Breezy_Mammoth", "Breezy_Quokka", "Breezy_Yeti", "BreezyNoodle", "Bronze_Fang",
    "Bronze_Knight", "Bronze_Otter", "Bronze_Squid", "Bubbly_Hamster", "Bubbly_Muffin", "Bubbly_Panda", "Bubbly_Rhino",
    "Bubbly_Squid", "Chilly_Cactus", "Chilly_Hedgehog", "Chilly_Knight", "Chilly_Quokka", "Chomper3000", "Chunky-Heron",
    "Chunky_Comet", "Chunky_Muffin", "Chunky_Raven", "Clever_Ferret", "Clever_Mantis", "Clever_Puffin", "CleverCricket",
    "Cloudy_Acorn", "Cloudy_Anvil", "Cloudy_Bite", "Cloudy_Ghost", "CloudyPebble", "Copper-Pelican", "Copper_Bite",
    "Copper_Llama", "CopperAnvil", "CopperWombat", "Cosmic_Sloth", "CosmicWombat", "Coyote9", "Coyote94",
    "Cranky-Hornet", "Cranky_Cactus", "Cranky_Gnome", "Cranky_Wizard", "Cranky_Wombat", "Crimson_Falcon",
    "Crimson_Pebble", "Crispy_Bison", "Crispy_Hedgehog", "Crispy_Mantis", "Crispy_Meteor", "Crispy_Moose", "Crumb82",
    "Crumbmaker", "Crunchy_Pelican", "Crunchy_Waffle", "Dapper_Dragon", "Dapper_Gecko", "Dapper_Hornet", "Dizzy-Turnip",
    "Dizzy_Hamster", "Dizzy_Heron", "Dizzy_Hornet", "Dizzy_Rocket", "DizzyHippo", "Drowsy_Boulder", "Drowsy_Fang",
    "Drowsy_Lantern", "Drowsy_Moose", "Drowsy_Quokka", "Dusty_Boulder", "Dusty_Heron", "Dusty_Llama", "Dusty_Noodle",
    "Dusty_Pirate", "Dusty_Raccoon", "Dusty_Sloth", "DustyBite", "Electric_Bandit", "Electric_Cobra", "Electric_Llama",
    "Electric_Lobster", "Falcon98", "Fancy_Bandit", "Fancy_Bison", "Fancy_Comet", "Fancy_Gecko", "Fancy_Radish",
    "Fancy_Walrus", "Feral_Goose", "Feral_Quokka", "Feral_Yeti", "Fizzy-Cricket", "Fizzy_Lobster", "Fizzy_Narwhal",
    "Fizzy_Squid", "Fluffy_Ferret", "Fluffy_Golem", "Fluffy_Nugget", "Fluffy_Radish", "Fluffy_Rhino", "Fluffy_Weasel",
    "FluffyShark", "Foggy_Heron", "Foggy_Lynx", "Foggy_Narwhal", "Foggy_Pelican", "Frosty_Beetle", "Frosty_Bite",
    "Frosty_Cricket", "Frosty_Dragon", "Frosty_Goose", "Frosty_Hedgehog", "Frosty_Hippo", "Frosty_Llama",
    "Frosty_Walrus", "Fuzzy-Mantis", "Fuzzy_Narwhal", "Fuzzy_Quokka", "Gentle_Coyote", "Gentle_Quokka", "Giant_Dragon",
    "Giant_Dumpling", "Giant_Lynx", "Giant_Toucan", "Giddy-Rocket", "Giddy_Heron", "Giddy_Llama", "Giddy_Rhino",
    "Giddy_Shark", "Giddy_Waffle", "Gloomy_Coyote", "Gloomy_Dumpling", "Gloomy_Ferret", "Gloomy_Sloth", "Gloomy_Troll",
    "Gloomy_Weasel", "Golden-Hamster", "Golden_Boulder", "Golden_Pelican", "Golden_Weasel", "Golden_Wombat",
    "Golden_Yak", "Golem49", "Goose97", "Grandma’s_Pie", "Greedy-Cricket", "Greedy_Dumpling", "Greedy_Pumpkin",
    "Griffin57", "Grumpy_Cobra", "Grumpy_Crumb", "Grumpy_Ferret", "Grumpy_Mammoth", "Grumpy_Shark", "Gulp",
    "Hasty_Cactus", "Hasty_Jackal", "Hasty_Squid", "Hasty_Wizard", "HastyCobra", "Hollow_Biscuit", "Hollow_Koala",
    "Hollow_Lemur", "Hollow_Ogre", "Hollow_Panda", "Hollow_Pretzel", "Hollow_Tadpole", "Hollow_Turnip", "HollowGoose",
    "Hungry_Ferret", "Hungry_Lemur", "Hungry_Turnip", "Hungry_Viper", "Hungry_Waffle", "HungryBeetle", "Jackal61",
    "Jolly-Anvil", "Jolly-Noodle", "Jolly_Panda", "Jolly_Pelican", "Jolly_Puffin", "Jumpy_Acorn", "Jumpy_Cactus",
    "Jumpy_Coyote", "Jumpy_Dumpling", "Jumpy_Puffin", "Jumpy_Wombat", "JumpyWalrus", "Koala83", "Lanky_Badger",
    "Lanky_Heron", "Lanky_Knight", "Lanky_Rhino", "Lanky_Toad", "Lantern57", "Lazy-Narwhal", "Lord_Of_Leftovers",
    "Lucky_Goose", "Lucky_Mango", "Lucky_Mantis", "Lucky_Mole", "Lucky_Troll", "Lunar_Beetle", "Lunar_Cobra",
    "Lunar_Coyote", "Lunar_Gecko", "Lunar_Goose", "Lunar_Koala", "Lunar_Pirate", "Lunar_Pumpkin", "Mammoth40",
    "Mango23", "Mango37", "Mellow_Biscuit", "Mellow_Coyote", "Mellow_Gecko", "Mellow_Lobster", "Midnight_Comet",
    "Midnight_Narwhal", "Midnight_Nugget", "Midnight_Yak", "Mighty_Crumb", "Mighty_Dumpling", "Mighty_Mole",
    "Mighty_Puffin", "Mighty_Rocket", "Misty-Coyote", "MistyLantern", "Mossy_Panda", "Mossy_Pumpkin", "Mossy_Raven",
    "Mossy_Rocket", "Mr.Crumbs", "Muddy_Ghost", "Muddy_Gnome", "Muddy_Goblin", "Muddy_Rhino", "Neon-Mantis",
    "Neon-Mole", "Neon-Pelican", "Neon_Coyote", "Neon_Falcon", "Neon_Gnome", "Neon_Golem", "Neon_Koala", "Neon_Pebble",
    "Neon_Tadpole", "Neon_Walrus", "Nimble-Lantern", "Nimble_Bison", "Nimble_Fang", "Nimble_Muffin", "Nimble_Pirate",
    "NimbleBison", "NimbleBoulder", "NimbleGnome", "NimbleRaven", "NimbleSquid", "Noble_Moose", "Noble_Nugget",
    "Noble_Pretzel", "Noble_Pumpkin", "Noble_Raccoon", "Noble_Yak", "Noisy_Anvil", "Noisy_Goose", "Noisy_Troll",
    "NoisyJackal", "Nom-Nom", "Not_A_Snack", "Ogre65", "Ogre69", "Otter72", "Ox", "Panda36", "Pebble99",
    "Peppy_Griffin", "Peppy_Sparrow", "Pickled-Gecko", "Pickled-Koala", "Pickled-Lemur", "Pickled_Goose",
    "Pickled_Ogre", "Pickled_Panda", "Pickled_Troll", "Plucky_Ferret", "Plucky_Goblin", "Plucky_Goose",
    "Plucky_Sparrow", "Plucky_Squid", "Polar_Dumpling", "Polar_Hamster", "Polar_Noodle", "Polar_Raven", "Polar_Sloth",
    "Polar_Sparrow", "PolarThistle", "Pretzel7", "Prickly_Cactus", "Prickly_Gnome", "Prickly_Otter", "Prickly_Walrus",
    "Prickly_Weasel", "Puffin89", "Quiet_Gecko", "Quiet_Raven", "Quiet_Viper", "QuietPanda", "Raccoon38",
    "Rapid-Lobster", "Rapid_Bison", "Rapid_Griffin", "Rapid_Rocket", "Rapid_Toucan", "Rapid_Wizard", "Restless_Cobra",
    "Restless_Hedgehog", "Restless_Narwhal", "Restless_Raccoon", "Restless_Rocket", "Restless_Sprout", "RestlessWeasel",
    "Rowdy-Ogre", "Rowdy_Crumb", "Royal_Goose", "Royal_Griffin", "Royal_Lantern", "Royal_Sprout", "Rusty_Goblin",
    "Rusty_Mole", "Rusty_Ogre", "Salty_Biscuit", "Scruffy_Mammoth", "Scruffy_Muffin", "Scruffy_Wizard",
    "Second_Helping", "Shiny_Hornet", "Shiny_Ogre", "Shiny_Pirate", "ShinySloth", "Silent_Mango", "Sleepy_Cactus",
    "Sleepy_Fang", "Sleepy_Quokka", "Sleepy_Walrus", "Snack@Dawn", "Sneaky_Wizard", "Solar_Bandit", "Solar_Cricket",
    "Solar_Dragon", "Solar_Gnome", "Solar_Rhino", "Solar_Yak", "Spicy_Crumb", "Spicy_Dumpling", "Spicy_Gecko",
    "Spicy_Radish", "Spicy_Raven", "Spicy_Wombat", "Sprout99", "Stomp-a-Lot", "Stormy_Rocket", "Sunny_Falcon",
    "Swift_Gecko", "Swift_Hornet", "Swift_Puffin", "Swift_Wombat", "Tadpole27", "The_Very_Last_Sandwich", "Thistle84",
    "Tiny_Comet", "Tiny_Coyote", "Tiny_Goose", "Tiny_Knight", "Tiny_Mole", "Tiny_Pelican", "Tiny_Pretzel", "Tiny_Sloth",
    "Toasty_Lemur", "Toasty_Narwhal", "Toasty_Squid", "Toucan75", "Turbo_Boulder", "Turbo_Crumb", "Turbo_Hippo",
    "Turbo_Koala", "Turbo_Lemur", "Turbo_Ogre", "Turnip83", "Velvet_Badger", "Velvet_Gnome", "Velvet_Hippo",
    "Velvet_Knight", "Velvet_Wombat", "Wild_Pretzel", "Wild_Wombat", "Winter_Bite", "Winter_Boulder", "Winter_Waffle",
    "Wobbly-Viper", "Wobbly_Coyote", "Wobbly_Gecko", "Wobbly_Goblin", "Wobbly_Knight", "Wobbly_Llama", "Wobbly_Lobster",
    "xX_Muncher_Xx", "Yeti78", "Yeti95", "Zesty_Badger", "Zesty_Bandit", "Zesty_Bite", "Zesty_Cobra", "Zesty_Dragon",
    "Zesty_Knight", "Zesty_Radish", "Zesty_Thistle",
};
// clang-format on

}  // namespace Gorvane
