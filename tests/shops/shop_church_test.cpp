// The church of the shop menu: the living lose their curses, the dead keep
// theirs, and the label says so in the player's language.
#include "journey/party.h"
#include "shops/church.h"
#include "shops/shop_menu_scene.h"
#include "shops_fixture.h"

namespace shoptest {
namespace {

// Holds the party so that a test can compare the list in the store with the one it put there.
class ShopChurch : public ShopTest {
protected:
    const char* churchLabel = "Visit church(heals all ucurses)";
    engine::ListPtr party;
    // i counts from 1. The flags are set on the record itself, so this also works after the list
    // has been put in the store.
    void curse(int i, bool alive) {
        (*heroine(i))["isCursed"] = true;
        (*heroine(i))["isAlive"] = alive;
    }
};

TEST_F(ShopChurch, LiftsOnlyTheLivingHeroinesCursesAndTurnsTheLabelGreen) {
    enterShop();
    // The party is built by hand, because entering the shop stores none, as the test without a
    // party asserts.
    party = quill::buildParty(store());
    store().set("characters", party);
    curse(2, false);
    curse(3, true);
    curse(5, true);
    tapText(churchLabel);
    engine::TextLabel* label = findText("All curses have been lifted");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color(), quill::churchGreen);
    EXPECT_EQ(findText(churchLabel), nullptr);
    // Compares the list pointers, not the contents, so an equal copy would fail.
    EXPECT_EQ(store().get("characters").list(), party) << "the very list, stored back";
    // Heroine 2 is dead and keeps her curse, 3 and 5 are alive and lose theirs, and 1 and 4 had
    // none. The array starts at 0 and the heroines at 1, hence the i - 1 below.
    const bool cursedAfter[] = {false, true, false, false, false};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(quill::isCursed(heroine(i)), cursedAfter[i - 1]) << i;
    EXPECT_FALSE(quill::isAlive(heroine(2)));
    EXPECT_EQ(quill::heroineHP(heroine(3)), 100) << "the church lifts curses, it does not heal";

    // A second visit shows the same message and changes nothing more.
    curse(4, false);
    // The label is now found by its new text. Heroines 2 and 4 are both dead and cursed, so this
    // visit has nobody to help.
    tapText("All curses have been lifted");
    EXPECT_NE(findText("All curses have been lifted"), nullptr);
    EXPECT_TRUE(quill::isCursed(heroine(2)));
    EXPECT_TRUE(quill::isCursed(heroine(4)));
    // The label keeps the message until the menu is built again.
    goTo("shopMenu");
    EXPECT_NE(findText(churchLabel), nullptr);
}

// The key must stay absent: the visit may not leave an empty list where there was no party.
TEST_F(ShopChurch, WithoutAPartyTheMessageStillShowsAndNothingIsStored) {
    enterShop();
    ASSERT_TRUE(store().get("characters").isAbsent());
    tapText(churchLabel);
    EXPECT_NE(findText("All curses have been lifted"), nullptr);
    EXPECT_TRUE(store().get("characters").isAbsent());
}

struct ChurchCase {
    const char* language;
    const char* label;
    const char* message;
};

class ShopChurchLanguages : public ShopChurch, public ::testing::WithParamInterface<ChurchCase> {};

// Tapping the label by its text checks the label's wording as well as the message. No party is
// stored, so the message does not depend on a curse being lifted.
TEST_P(ShopChurchLanguages, TheMessageIsInTheLanguage) {
    const ChurchCase c = GetParam();
    enterShop(c.language);
    tapText(c.label);
    EXPECT_NE(findText(c.message), nullptr) << c.message;
}

INSTANTIATE_TEST_SUITE_P(
    ShopChurchLanguageTable, ShopChurchLanguages,
    ::testing::Values(ChurchCase{"English", "Visit church(heals all ucurses)", "All curses have been lifted"},
                      ChurchCase{"Japanese", "教会に行く（すべての呪いを解く）", "全人の呪いが解けた"},
                      ChurchCase{"Spanish", "Ir a la iglesia(cura todas las maldiciones)",
                                 "Todas las maldiciones se han curado"}),
    [](const auto& info) { return std::string(info.param.language); });

// The result counts curses really lifted. Only the first record is both known to live and cursed,
// so it is 1: the text entry is passed over, the record without isAlive keeps its curse, and the
// last had none to lift.
TEST(LiftCurses, PassesOverWhatIsNotAHeroineRecord) {
    engine::ListPtr party = engine::makeList({
        engine::makeRecord({{"isAlive", true}, {"isCursed", true}}),
        engine::Value("not a heroine"),
        engine::makeRecord({{"isCursed", true}}),  // no isAlive: not known to live
        engine::makeRecord({{"isAlive", true}, {"isCursed", false}}),
    });
    EXPECT_EQ(quill::liftCurses(*party), 1);
    EXPECT_FALSE((*party)[0].field("isCursed").isTrue());
    EXPECT_TRUE((*party)[2].field("isCursed").isTrue());
    EXPECT_FALSE((*party)[3].field("isCursed").isTrue());
}

}  // namespace
}  // namespace shoptest
