// The goblin battle's rule: who casts, which draws fail, what it costs, what is
// lost, and the exact story in the three languages.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "landmarks/goblin_battle.h"
#include "landmarks/goblin_battle_texts.h"

namespace {

using quill::BattleLine;

// Hands out the queued draws and checks that every draw is of 1 to 100.
struct ForcedDraws {
    // The front is the next draw and each call removes it, so {14, 27} gives 14 to the first spell
    // cast and 27 to the second.
    std::deque<int> values;
    // Counts calls even when the queue is empty, so comparing it with the number of forced draws
    // shows both extra draws and missing ones.
    int taken = 0;
    // The returned callable holds a pointer to this object, so the object must outlive it and stay
    // where it is. Copies of the callable share one queue and one count.
    quill::BattleDraw draw() {
        return [this](int lo, int hi) {
            EXPECT_EQ(lo, 1);
            EXPECT_EQ(hi, 100);
            EXPECT_FALSE(values.empty()) << "a draw nobody forced";
            ++taken;
            if (values.empty()) return 50;
            int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

// The attack functions return true when the spell fails. The warrior fails on 1 to 14 and the
// priestess on 1 to 26, so the table tries both ends of the range and the two draws on either side
// of each threshold.
TEST(GoblinBattle, EachSpellFailsOnlyBelowItsThreshold) {
    struct Case {
        bool warrior;
        int draw;
        bool fails;
    };
    for (Case c : {Case{true, 1, true}, Case{true, 14, true}, Case{true, 15, false}, Case{true, 100, false},
                   Case{false, 1, true}, Case{false, 26, true}, Case{false, 27, false}, Case{false, 100, false}}) {
        // The inner braces build a deque holding the one value c.draw, not a deque of that size.
        ForcedDraws d{{c.draw}};
        EXPECT_EQ(c.warrior ? quill::warriorAttack(d.draw()) : quill::priestessAttack(d.draw()), c.fails)
            << (c.warrior ? "warrior" : "priestess") << " draw " << c.draw;
        EXPECT_EQ(d.taken, 1);
    }
}

// The table fills the rows by position, so a field added or moved here must be added or moved in
// every row.
struct OutcomeCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    bool warriorAlive;
    double warriorMP;
    bool priestessAlive;
    double priestessMP;
    std::deque<int> draws;  // exactly the draws the battle takes
    std::vector<BattleLine> lines;  // after the opening line
    bool warriorAliveAfter;
    // A spell costs 30 MP only when it succeeds: 100 becomes 70 and exactly 30 becomes 0, while a
    // failed or refused spell leaves the MP as it was.
    double warriorMPAfter, priestessMPAfter;
    // True when neither spell succeeded, whatever kept the priestess from driving the goblin off.
    bool lost;
};

class GoblinBattleOutcomes : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(GoblinBattleOutcomes, FollowTheOrderOfSpells) {
    const OutcomeCase& c = GetParam();
    quill::Defender w{"Rose", c.warriorAlive, c.warriorMP}, p{"Lilac", c.priestessAlive, c.priestessMP};
    // The parameter is const and the draws are popped as they are used, so the battle works on a
    // copy.
    ForcedDraws d{c.draws};
    const std::size_t forced = c.draws.size();
    const quill::BattleOutcome out = quill::fightAngryGoblin(w, p, quill::Language::english, d.draw());
    // The lines are joined with nothing between them, because each carries its own closing ^
    // marks.
    std::string expected = quill::battleLine(BattleLine::opening, quill::Language::english, "Rose", "Lilac");
    for (BattleLine line : c.lines) expected += quill::battleLine(line, quill::Language::english, "Rose", "Lilac");
    EXPECT_EQ(out.text, expected);
    // Catches a spell that was cast without drawing, which the empty-queue check in ForcedDraws
    // cannot see.
    EXPECT_EQ(d.taken, int(forced));
    EXPECT_EQ(w.isAlive, c.warriorAliveAfter);
    EXPECT_EQ(w.MP, c.warriorMPAfter);
    EXPECT_EQ(p.MP, c.priestessMPAfter);
    EXPECT_EQ(p.isAlive, c.priestessAlive);  // the battle never kills the priestess
    EXPECT_EQ(out.completlyFailed, c.lost);
}

// The warrior goes first, and the priestess acts only if the warrior is dead, has under 30 MP or
// fails. With 29 MP the warrior takes no draw, so the single 27 in that row belongs to the
// priestess. A dead warrior gets no line of her own, but two dead defenders share the bothDead
// line.
INSTANTIATE_TEST_SUITE_P(
    GoblinBattleOutcomeTable, GoblinBattleOutcomes,
    ::testing::Values(
        OutcomeCase{"WarriorWins", true, 100, true, 100, {15}, {BattleLine::warriorSucceeds}, true, 70, 100, false},
        OutcomeCase{"WarriorWithExactly30Casts", true, 30, true, 100, {50}, {BattleLine::warriorSucceeds}, true, 0,
                    100, false},
        OutcomeCase{"WarriorWith29CannotPriestessWins", true, 29, true, 100, {27},
                    {BattleLine::warriorNoMP, BattleLine::priestessSucceeds}, true, 29, 70, false},
        OutcomeCase{"WarriorDiesPriestessWins", true, 100, true, 100, {14, 27},
                    {BattleLine::warriorFails, BattleLine::priestessSucceeds}, false, 100, 70, false},
        OutcomeCase{"WarriorDiesPriestessFails", true, 100, true, 100, {14, 26},
                    {BattleLine::warriorFails, BattleLine::priestessFails}, false, 100, 100, true},
        OutcomeCase{"WarriorDiesPriestessHasNoMP", true, 100, true, 29, {1},
                    {BattleLine::warriorFails, BattleLine::priestessNoMP}, false, 100, 29, true},
        OutcomeCase{"DeadWarriorPriestessWithExactly30Wins", false, 100, true, 30, {27},
                    {BattleLine::priestessSucceeds}, false, 100, 0, false},
        OutcomeCase{"DeadWarriorPriestessFails", false, 100, true, 100, {1}, {BattleLine::priestessFails}, false,
                    100, 100, true},
        OutcomeCase{"BothDead", false, 55, false, 44, {}, {BattleLine::bothDead}, false, 55, 44, true},
        // Nobody is left to drive the goblin off: the battle is lost.
        OutcomeCase{"WarriorCannotAndPriestessDead", true, 10, false, 100, {},
                    {BattleLine::warriorNoMP, BattleLine::priestessDead}, true, 10, 100, true},
        OutcomeCase{"WarriorDiesAndPriestessDead", true, 100, false, 100, {3},
                    {BattleLine::warriorFails, BattleLine::priestessDead}, false, 100, 100, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* language;
    bool warriorAlive;
    std::deque<int> draws;
    const char* text;
};

// The outcome test builds its expected text with battleLine itself, so it would not notice changed
// wording. These literals pin the wording. The draws pick the path: {50} lets the warrior win,
// {14, 27} kills her and lets the priestess win, and {26} with a dead warrior loses the battle.
TEST(GoblinBattle, TellsTheStoryInEachLanguage) {
    const std::vector<TextCase> cases = {
        {"English", true, {50}, "You spot an angry goblin.^^Rose holds her swrods up and casts her control spell and the goblin walks away.^"},
        {"Japanese", true, {50}, "怒ったゴブリンを見かっけた。^^Roseがソードを振り上げる。コントロールのおまじないを唱え、ゴブリンが歩いて帰る。^"},
        {"Spanish", true, {50}, "Te encuentas con un duende furioso.^^Rose sube su espada al cielo y lanza su hechizo de control, el duende se va caminando.^"},
        {"English", true, {14, 27}, "You spot an angry goblin.^^Rose's spell has failed, and she dies.^Lilac casts her divine light spell, a bright light shines from above and the golin runs away.^"},
        {"Japanese", true, {14, 27}, "怒ったゴブリンを見かっけた。^^Roseのおまじないが失敗した。彼女が死んじゃう。^Lilacが聖なる光のおまじないを唱え、空から眩しい光が照らしてくる、ゴブリンが逃げる。^"},
        {"Spanish", true, {14, 27}, "Te encuentas con un duende furioso.^^El hechizo de Rose ha fallado, y ella se muere.^Lilac suelta su hechizo de luz Divina, una luz muy brillante sale del ciello, asusta al duende y se escapa.^"},
        {"English", false, {26}, "You spot an angry goblin.^^Lilac's divine light spell fails, the angry goblin atatcks and you die.^"},
        {"Japanese", false, {26}, "怒ったゴブリンを見かっけた。^^Lilacの聖なる光のおまじないは失敗した。怒ったゴブリンが攻撃して、全チームが死ぬ。^"},
        {"Spanish", false, {26}, "Te encuentas con un duende furioso.^^Lilac el hechizo de la luz Divina falla, el duende furioso ataca y mueres.^"},
    };
    for (const TextCase& c : cases) {
        // Made anew for each case, since a battle changes the defenders' MP and life.
        quill::Defender w{"Rose", c.warriorAlive, 100}, p{"Lilac", true, 100};
        ForcedDraws d{c.draws};
        EXPECT_EQ(quill::fightAngryGoblin(w, p, quill::languageOrEnglish(c.language), d.draw()).text, c.text) << c.language;
    }
}

// Covers the four lines the story test never reaches, asking battleLine directly with no battle or
// draws. Only warriorNoMP stops short of defeat, because the priestess may still act after it.
TEST(GoblinBattle, TheOtherLinesReadAsWritten) {
    struct Case {
        BattleLine line;
        const char* language;
        const char* text;
    };
    const std::vector<Case> cases = {
        {BattleLine::bothDead, "English", "Rose and Lilacare dead, so nobody can deal with the angry goblin, he attacks you and you die.^"},
        {BattleLine::bothDead, "Japanese", "RoseとLilacが死んでる。この状況に誰も対応できない。怒ったゴブリンが攻撃する。チーム全員死んじゃう。^"},
        {BattleLine::bothDead, "Spanish", "Rose y Lilac estan muertas, asi que nadie puede contender con el problema el duende furioso ataca y mueres.^"},
        {BattleLine::warriorNoMP, "English", "Rosedoes not have 30 MP, so she cannot cast her control spell^"},
        {BattleLine::warriorNoMP, "Japanese", "Roseが３０MPがないから、コントールのおまじないが出来ない。^"},
        {BattleLine::warriorNoMP, "Spanish", "Rose no tiene 30 MP, no puede lanzar su hechizo de control^"},
        {BattleLine::priestessNoMP, "English", "Lilacdoes not have 30 MP, so she cannot cast divine light spell, the angry goblin atatcks and you die.^"},
        {BattleLine::priestessNoMP, "Japanese", "Lilacが３０MPを持ってないから、聖なる光のおまじないが出せない。怒ったゴブリンが攻撃して、全チームが死ぬ。^"},
        {BattleLine::priestessNoMP, "Spanish", "Lilac no tiene 30 MP, asi que no puede hacer el hechizo de luz Divina. el duende furioso attaca y mueres.^"},
        {BattleLine::priestessDead, "English", "LilacNobody can deal with this problem, angry goblin atatcks and you die.^"},
        {BattleLine::priestessDead, "Japanese", "Lilac誰もこの状況に対応できない。怒ったゴブリンが攻撃して全チームが死ぬ。^"},
        {BattleLine::priestessDead, "Spanish", "Lilac Nadie puede contender con este problema, el duende furioso te ataca y te mueres.^"},
    };
    for (const Case& c : cases) EXPECT_EQ(quill::battleLine(c.line, quill::languageOrEnglish(c.language), "Rose", "Lilac"), c.text) << c.language;
}

}  // namespace
