/*
 * Ties scene names to the classes that build them. Each registration stores a factory, so no scene
 * is built here; one comes into being when its factory is called. Two of the scenes also get an
 * entry check on the parameters they need. The story scenes are added by a function of their own
 * at the end.
 */
#include "app/scene_catalogue.h"

#include "dialogs/keyboard_scene.h"
#include "dialogs/prompt_scene.h"
#include "frontend/choose_difficulty_scene.h"
#include "frontend/game_over_scene.h"
#include "frontend/language_menu_scene.h"
#include "frontend/settings_menu_scene.h"
#include "frontend/story_choice_scene.h"
#include "frontend/title_scene.h"
#include "game/scene_names.h"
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
// Every call of the factory makes a new S, so no state passes from one visit to the next through
// the scene object. The lambda holds game by reference, which means game must outlive the
// registered factories.
template <class S>
void add(GameContext& game, const char* name) {
    game.engine.scenes.registerScene(name, [&game] { return std::make_unique<S>(game); });
}
}  // namespace

// To add a scene, give it a name in sceneNames and a line here; its class needs a constructor that
// takes a GameContext&.
void registerScenes(GameContext& game) {
    add<TitleScene>(game, sceneNames::title);
    add<LanguageMenuScene>(game, sceneNames::menu);
    add<SettingsMenuScene>(game, sceneNames::SettingsMenu);
    add<ChooseDifficultyScene>(game, sceneNames::chooseDifficulty);
    add<StoryChoiceScene>(game, sceneNames::sotryOrSkipStory);
    add<GameOverScene>(game, sceneNames::GameOver);
    add<JourneyScene>(game, sceneNames::mainGameScreen);
    add<LevelEditorScene>(game, sceneNames::levelEditor);
    add<LinuxScreenKeyboardScene>(game, sceneNames::LinuxScreenKeyboardScene);
    add<NameAdventurerScene>(game, sceneNames::nameAdventurer);
    add<InputScene>(game, sceneNames::InputScene);
    // Both scenes share one check, missingPromptParameters, which looks at game when it is called,
    // not at registration.
    for (const char* prompt : {sceneNames::nameAdventurer, sceneNames::InputScene})
        game.engine.scenes.setEntryCheck(prompt, [&game] { return missingPromptParameters(game); });
    add<ThornhopScene>(game, sceneNames::thornhop);
    add<LandmarkScene>(game, sceneNames::showLandmark);
    add<BuyStoreItemGeneralScene>(game, sceneNames::buyStoreItemGeneral);
    add<ShopMenuScene>(game, sceneNames::shopMenu);
    add<FoodSuppliesShopGeneral>(game, sceneNames::FoodSuppliesShopGeneral);
    add<MPPotionsShopGeneral>(game, sceneNames::MPPotionsShopGeneral);
    add<HPPotionsShopGeneral>(game, sceneNames::HPPotionsShopGeneral);
    add<UnicornStableGeneral>(game, sceneNames::unicornStableGeneral);
    registerStoryScenes(game);  // "tavern" to "fiveHeroinesConversation"
}

}  // namespace quill
