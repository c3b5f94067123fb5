#pragma once
// The names the scenes are registered and gone to under. Driver scripts (`goto`,
// `scene`) and the game variable `nextScreenName` name scenes too, so every value
// is the game's own name, spelling included (`sotryOrSkipStory` is intended).
// Code names a scene only through these constants, so a typo fails to compile.
namespace quill::sceneNames {

// The front end.
inline constexpr char title[] = "title";
inline constexpr char menu[] = "menu";  // the language menu
inline constexpr char SettingsMenu[] = "SettingsMenu";
inline constexpr char chooseDifficulty[] = "chooseDifficulty";
inline constexpr char sotryOrSkipStory[] = "sotryOrSkipStory";  // the game's own spelling
inline constexpr char GameOver[] = "GameOver";

// The prologue, in the order it is told.
inline constexpr char tavern[] = "tavern";
inline constexpr char ourHeroine[] = "ourHeroine";
inline constexpr char nightShade[] = "nightShade";
inline constexpr char fiveHeroinesTable[] = "fiveHeroinesTable";
inline constexpr char Adventurer1introduction[] = "Adventurer1introduction";
inline constexpr char Adventurer2introduction[] = "Adventurer2introduction";
inline constexpr char Adventurer3introduction[] = "Adventurer3introduction";
inline constexpr char Adventurer4introduction[] = "Adventurer4introduction";
inline constexpr char fiveHeroinesConversation[] = "fiveHeroinesConversation";

// The prompts.
inline constexpr char nameAdventurer[] = "nameAdventurer";
inline constexpr char InputScene[] = "InputScene";
// The scene that hosts the input box; `Linux` is part of the game's own name
// for it, not a mark of platform code.
inline constexpr char LinuxScreenKeyboardScene[] = "LinuxScreenKeyboardScene";

// The road and the places along it.
inline constexpr char mainGameScreen[] = "mainGameScreen";  // the journey
inline constexpr char levelEditor[] = "levelEditor";
inline constexpr char thornhop[] = "thornhop";  // the hunt
inline constexpr char showLandmark[] = "showLandmark";

// The shops.
inline constexpr char shopMenu[] = "shopMenu";
inline constexpr char buyStoreItemGeneral[] = "buyStoreItemGeneral";
inline constexpr char FoodSuppliesShopGeneral[] = "FoodSuppliesShopGeneral";
inline constexpr char MPPotionsShopGeneral[] = "MPPotionsShopGeneral";
inline constexpr char HPPotionsShopGeneral[] = "HPPotionsShopGeneral";
inline constexpr char unicornStableGeneral[] = "unicornStableGeneral";

}  // namespace quill::sceneNames
