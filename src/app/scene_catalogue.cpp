#include "app/scene_catalogue.h"

#include "dialogs/keyboard_scene.h"
#include "dialogs/prompt_scene.h"
#include "frontend/choose_difficulty_scene.h"
#include "frontend/game_over_scene.h"
#include "frontend/language_menu_scene.h"
#include "frontend/settings_menu_scene.h"
#include "frontend/story_choice_scene.h"
#include "frontend/title_scene.h"
#include "hunt/thornhop_scene.h"
#include "journey/journey_scene.h"
#include "level_editor/level_editor_scene.h"
#include "landmarks/landmark_scene.h"
#include "shops/buy_store_item_scene.h"
#include "shops/item_scene.h"
#include "shops/shop_menu_scene.h"
#include "story/story_scene.h"

namespace quill {

namespace {
template <class S>
void add(GameContext& game, const char* name) {
    game.engine.scenes.registerScene(name, [&game] { return std::make_unique<S>(game); });
}
}  // namespace

void registerScenes(GameContext& game) {
    add<TitleScene>(game, "title");
    add<LanguageMenuScene>(game, "menu");
    add<SettingsMenuScene>(game, "SettingsMenu");
    add<ChooseDifficultyScene>(game, "chooseDifficulty");
    add<StoryChoiceScene>(game, "sotryOrSkipStory");
    add<GameOverScene>(game, "GameOver");
    add<JourneyScene>(game, "mainGameScreen");
    add<LevelEditorScene>(game, "levelEditor");
    add<LinuxScreenKeyboardScene>(game, "LinuxScreenKeyboardScene");
    add<NameAdventurerScene>(game, "nameAdventurer");
    add<InputScene>(game, "InputScene");
    for (const char* prompt : {"nameAdventurer", "InputScene"})
        game.engine.scenes.setEntryCheck(prompt, [&game] { return missingPromptParameters(game); });
    add<ThornhopScene>(game, "thornhop");
    add<LandmarkScene>(game, "showLandmark");
    add<BuyStoreItemGeneralScene>(game, "buyStoreItemGeneral");
    add<ShopMenuScene>(game, "shopMenu");
    add<FoodSuppliesShopGeneral>(game, "FoodSuppliesShopGeneral");
    add<MPPotionsShopGeneral>(game, "MPPotionsShopGeneral");
    add<HPPotionsShopGeneral>(game, "HPPotionsShopGeneral");
    add<UnicornStableGeneral>(game, "unicornStableGeneral");
    registerStoryScenes(game);  // "tavern" to "fiveHeroinesConversation"
}

}  // namespace quill
