// The resting menu's six actions and the status report.
#include "journey/journey_fixture.h"
#include "journey/resting_actions.h"

namespace journeytest {
namespace {

// Drives the resting menu of a running journey and checks each choice by its effect on the store,
// the party and the unicorns and by the console text. A test enters the journey, sets up its
// state, queues any random draws with force(), then calls rest() and message(). Pressing a button
// hides the menu and leaves a message, so a test that chooses several actions taps Continue
// between them. Taming runs as a table of cases on the same helpers. The last two tests cover the
// status report and the hand-over to hunting.
class JourneyResting : public JourneyTest {
protected:
    // Stops the caravan so the menu shows, then presses its button i (0..5).
    void rest(int i) {
        // Slows only while the menu is hidden, so a test can call this again whatever state its
        // last Continue left the menu in.
        if (!journey().restingMenu.visible()) slower();
        // A fatal assertion returns from rest() alone; the calling test still runs its later
        // checks.
        ASSERT_TRUE(journey().restingMenu.visible());
        // The layer's children alternate button, label, button, label, so button i is child 2 * i:
        // uncurse (2) is child 4 and hunt (5) is child 10.
        press(*journey().layers.resting->children()[std::size_t(2 * i)]);
        EXPECT_FALSE(journey().restingMenu.visible());
    }
    std::string message() {
        // The console prints over time; without the wait the text could be read half written.
        waitForPrint();
        return consoleText();
    }
    // These values are passed to rest() as button numbers, so their order must match the buttons
    // from left to right.
    enum { camp, tame, uncurse, hpPotion, mpPotion, hunt };
};

TEST_F(JourneyResting, TheMenuHasSixButtonsWithTheirLabels) {
    enterJourney();
    slower();
    const auto& kids = journey().layers.resting->children();
    // Six buttons and six labels; asserted first because the loop below indexes up to child 11.
    ASSERT_EQ(kids.size(), 12u);
    const char* labels[] = {"Camping", "Tame", "uncurse", "HP potion", "MP potion", "Hunt"};
    for (int i = 0; i < 6; ++i) {
        // The buttons start at 235 and step by 250, which puts the sixth at 235 + 1250 = 1485.
        EXPECT_FLOAT_EQ(kids[std::size_t(2 * i)]->x(), 235 + 250 * i);
        EXPECT_FLOAT_EQ(kids[std::size_t(2 * i)]->y(), 700);
        EXPECT_FLOAT_EQ(kids[std::size_t(2 * i)]->width(), 200);
        // The cast is unchecked and relies on the odd children being text labels.
        EXPECT_EQ(static_cast<engine::TextLabel&>(*kids[std::size_t(2 * i + 1)]).text(), labels[i]);
        EXPECT_FLOAT_EQ(kids[std::size_t(2 * i + 1)]->y(), 640);
    }
}

TEST_F(JourneyResting, CampingOffTheRoadOnlyRefuses) {
    enterJourney();
    placeCaravan(1500, 900);
    // The tick lets the journey notice that the caravan now stands off the road before camping is
    // chosen.
    quietTicks(1);
    rest(camp);
    EXPECT_EQ(message(), "you can't camp while off the trail.");
    // The refusal costs no day.
    EXPECT_EQ(journey().travel.days(), 0);
}

TEST_F(JourneyResting, CampingOnTheRoadPassesADayHealsAndLiftsCursesByChance) {
    enterJourney();
    placeCaravan(300, 300);
    quietTicks(1);
    // Two heroines are cursed so that one camp can show both a curse lifted and a curse kept.
    for (int i : {1, 2}) (*heroine(i))["isCursed"] = true;
    (*heroine(1))["HP"] = 40;
    (*heroine(3))["MP"] = 20;
    (*(*journey().team.list())[0].record())["hp"] = 30.0;
    // The draws 30 and 31 lie on either side of the healing chance: heroine 1 is healed and
    // heroine 2 stays cursed.
    force({30, 31, 1, 1, 1});
    rest(camp);
    EXPECT_EQ(journey().travel.days(), 1);
    EXPECT_FALSE(quill::isCursed(heroine(1)));
    EXPECT_TRUE(quill::isCursed(heroine(2)));
    EXPECT_EQ(quill::heroineHP(heroine(1)), 100);
    // Camping restores HP but not MP: heroine 3 keeps her 20, while heroine 1 goes from 40 HP to
    // 100 and the first unicorn from 30 to 100.
    EXPECT_EQ(quill::heroineMP(heroine(3)), 20);
    EXPECT_EQ((*journey().team.list())[0].field("hp").number(), 100);
    EXPECT_NE(findText("1 Days Passed"), nullptr);
    EXPECT_EQ(message(), "A day went by. HP restored|Iris has been healed from the curse!");
}

TEST_F(JourneyResting, CampingWithFourKilogramsStarves) {
    enterJourney();
    placeCaravan(300, 300);
    quietTicks(1);
    // Four kilograms do not cover the day that camping takes, so the choice ends in starvation
    // instead of healing.
    store().set("KGofFood", 4);
    rest(camp);
    EXPECT_EQ(message(), "You have starved to death.|||        GAME OVER");
}

// One row: the tamer's MP and life before the cast, the draws to force, then the expected message,
// unicorn count, MP and life.
struct TameCase {
    const char* name;
    double mp;
    bool alive;
    std::deque<int> draws;
    const char* message;
    double unicornsAfter, mpAfter;
    bool aliveAfter;
};

// JourneyResting already brings the gtest base class, so only the parameter interface is added;
// rest() and message() stay usable.
class JourneyTaming : public JourneyResting, public ::testing::WithParamInterface<TameCase> {};

TEST_P(JourneyTaming, TamingRefusesOrCastsWithItsChances) {
    const TameCase c = GetParam();
    enterJourney();
    (*heroine(2))["MP"] = c.mp;
    (*heroine(2))["isAlive"] = c.alive;
    // Queued before the press, because the cast uses the draws as soon as the button is pressed.
    force(c.draws);
    rest(tame);
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(number("NumberOfUnicorns"), c.unicornsAfter);
    EXPECT_EQ(quill::heroineMP(heroine(2)), c.mpAfter);
    EXPECT_EQ(quill::isAlive(heroine(2)), c.aliveAfter);
}

// The rows sit on the limits. 29 MP is one short of the price of 30. A first draw of 79 tames and
// 80 fails. On success the second draw is the number tamed: 20 + 7 = 27 unicorns. On failure it
// decides her life: 10 lives and pays, 30 - 30 = 0 MP, while 9 dies and her MP stays at 100.
INSTANTIATE_TEST_SUITE_P(
    JourneyTamingTable, JourneyTaming,
    ::testing::Values(
        TameCase{"lowMP", 29, true, {}, "Rose needs 30 MP to cast this spell.", 20, 29, true},
        TameCase{"deadTamer", 100, false, {}, "Rose is dead, only she has the magic to|tame a wild unicorn.", 20, 100,
                 false},
        TameCase{"tames", 100, true, {79, 7}, "Rose plays her harp and it tamed a unicorn and tamed 7 unicorns.Rose used 30 MP.",
                 27, 70, true},
        TameCase{"failsAndLives", 30, true, {80, 10}, "The magic failed.|Rose used 30 MP.", 20, 0, true},
        TameCase{"failsAndDies", 100, true, {80, 9}, "The magic failed.| and Rose died!", 20, 100, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JourneyResting, UncursingCostsThirtyAndLiftsEveryLivingCurse) {
    enterJourney();
    for (int i : {1, 3}) (*heroine(i))["isCursed"] = true;
    rest(uncurse);
    // Heroine 5 casts and pays: 100 - 30 = 70.
    EXPECT_EQ(quill::heroineMP(heroine(5)), 70);
    EXPECT_FALSE(quill::isCursed(heroine(1)));
    EXPECT_FALSE(quill::isCursed(heroine(3)));
    EXPECT_EQ(message(), "Viera casts an uncurseing spell on the group!|this spell drained 30 MP.Iris has been healed from the curse!|"
                         "Lily has been healed from the curse!");
    tapContinue();
    (*heroine(5))["MP"] = 29;
    // 29 MP is one below the price, so the spell is refused.
    rest(uncurse);
    EXPECT_EQ(message(), "Viera must have 30MP to cast the uncurse spell.");
    tapContinue();
    (*heroine(5))["isAlive"] = false;
    // She is now dead and also short of MP; the message shows that death is checked before the MP.
    rest(uncurse);
    EXPECT_EQ(message(), "Viera is dead, only she can cast the uncurse spell.");
}

TEST_F(JourneyResting, PotionsRestoreEveryoneOrRefuseWhenNoneAreLeft) {
    enterJourney();
    // A single potion, so the second press below meets an empty stock.
    store().set("HPpotions", 1);
    (*heroine(2))["HP"] = 10;
    (*heroine(2))["MP"] = 10;
    (*heroine(5))["isCursed"] = true;
    (*(*journey().team.list())[3].record())["hp"] = 20.0;
    rest(hpPotion);
    EXPECT_EQ(number("HPpotions"), 0);
    EXPECT_EQ(quill::heroineHP(heroine(2)), 100);
    // The HP potion heals the unicorns as well as the heroines.
    EXPECT_EQ((*journey().team.list())[3].field("hp").number(), 100);
    EXPECT_EQ(message(), "You used an HP Potion,|complete health restoration achieved!");
    tapContinue();
    rest(hpPotion);
    EXPECT_EQ(message(), "You don't have any HP potions left...");
    tapContinue();
    (*(*journey().team.list())[3].record())["hp"] = 20.0;
    rest(mpPotion);
    EXPECT_EQ(number("MPpotions"), 4);
    EXPECT_EQ(quill::heroineMP(heroine(2)), 100);
    EXPECT_EQ(quill::heroineMP(heroine(5)), 100);
    // The MP potion lifts no curse.
    EXPECT_TRUE(quill::isCursed(heroine(5)));
    // Nor does it heal unicorns. The bound leaves room above 20 for the small gain a resting
    // unicorn makes in each frame.
    EXPECT_LT((*journey().team.list())[3].field("hp").number(), 21);
    EXPECT_EQ(message(), "You used an MP Potion,|complete magic restoration achieved!");
}

TEST_F(JourneyResting, TheStatusReportIsAFastMessageThatResumesWithoutTheMenu) {
    enterJourney();
    slower();
    press(*journey().controls.status);
    EXPECT_FALSE(journey().restingMenu.visible());
    EXPECT_TRUE(ctx().gamePaused());
    // Read without waiting, unlike the other messages here: the report appears at once instead of
    // being printed over time.
    EXPECT_EQ(consoleText(), "#unicorns:20 speed:0 unicorn HP:100|Iris HP:100 MP:100|Rose HP:100 MP:100|"
                             "Lily HP:100 MP:100|Lilac HP:100 MP:100|Viera HP:100 MP:100|Gold:3000 grams.|"
                             "HP potions:5MP potions:5|Food:25KG..");
    EXPECT_FALSE(app.console().printing());
    tapContinue();
    EXPECT_FALSE(ctx().gamePaused());
    // The caravan still has speed 0, yet Continue after a report does not bring the menu back.
    EXPECT_FALSE(journey().restingMenu.visible());
}

TEST_F(JourneyResting, HuntingStoresTheJourneyAndHandsOverOnce) {
    enterJourney();
    journey().travel.setDays(3);
    rest(hunt);
    EXPECT_TRUE(store().get("wentHunting").isTrue());
    EXPECT_EQ(number("numberOfPowerUps"), 5);
    EXPECT_EQ(number("daysPassed"), 3);
    // Compares list pointers: the store must hold the journey's own list, not a copy of it.
    EXPECT_EQ(store().get("unicorns").list(), journey().team.list());
    EXPECT_TRUE(ctx().gamePaused());
    journey().travel.spendArrival();  // what the first tap left
    // Cleared by hand so that a second hand-over would show by setting the flag again; the call
    // below must leave it false.
    store().set("wentHunting", false);
    goHuntingThornhop(journey());
    EXPECT_FALSE(store().get("wentHunting").isTrue());
}

}  // namespace
}  // namespace journeytest
