/*
 * Works out the upper bounds for a robbery's draw and words its message; both bounds pass through
 * drawBound, which keeps them valid for an int draw.
 */
#include "journey/robbery_rules.h"

#include <cmath>
#include <limits>

#include "core/value.h"
#include "game/language.h"
#include "game/store_keys.h"

namespace quill {

namespace {
// A draw's upper bound: at least 1, at most the largest int a draw takes.
int drawBound(double most) { return engine::clampedInt(most, 1, std::numeric_limits<int>::max()); }
}  // namespace

// A stock of 10 gives floor(3.0) = 3; a stock of 1 gives floor(0.75) = 0, which drawBound raises
// to 1.
int robberyCeiling(double n) { return drawBound(std::floor(n / 4 + 0.5)); }

// A fraction is dropped: 2.7 gives 2, while 0.5 gives 0 and is raised to 1.
int wholeStockCeiling(double n) { return drawBound(std::floor(n)); }

const std::array<RobberyKind, 4>& robberyKinds() {
    static const std::array<RobberyKind, 4> kinds = {{
        {keys::gold, "You have been robbed of ", " grams gold!", "グラムの金が盗まれた！", "Te han robado ", " gramos de oro!"},
        {keys::HPpotions, "You have been robbed of ", " HP potions!", "個のHPポーションが盗まれた！", "Te han robado ",
         " pociones de HP!"},
        {keys::MPpotions, "You have been robbed of ", " MP potions!", "個のMPポーションが盗まれた！", "Te han robado ",
         " pociones de MP!"},
        {keys::KGofFood, "You have been robbed of ", " KG of food!", "キロの食料が盗まれた！", "Te han robado ",
         " KG de comida!"},
    }};
    return kinds;
}

// Japanese has no leading half, so its text begins with the number.
std::string robberyMessage(const RobberyKind& kind, int k, const std::string& language) {
    const std::string n = std::to_string(k);
    return PerLanguage<std::string>{kind.en + n + kind.enAfter, n + kind.jpAfter, kind.es + n + kind.esAfter}.pick(
        languageOrEnglish(language));
}

}  // namespace quill
