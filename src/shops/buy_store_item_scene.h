#pragma once
// "buyStoreItemGeneral", the purchase scene: sells one ware for gold. Which
// ware, at what price, into which game variable and back to which scene all
// come from the purchase parameters an item scene stores before it comes here.
// One visit: arrival text -> count typed in the keyboard scene -> check ->
// a refusal (back to the arrival text) or the alert box's confirmation; "✔"
// completes the purchase and leaves, "✘" prints the arrival text again.
#include <cstdint>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "game/game_context.h"
#include "engine.h"
#include "shops/purchase_parameters.h"

namespace quill {

inline constexpr double purchaseFadeMs = 400;
inline constexpr double purchasePrintDelayMs = 100;  // per character, times the speed factor

class BuyStoreItemGeneralScene : public engine::Scene {
public:
    explicit BuyStoreItemGeneralScene(GameContext& game) : m_game(game) {}

    void onCreate() override;
    void onShowDid() override;

    // The steps, for the language shown: one body each for the given
    // shopAriveEN/JP/ES, promptItemCountdEN/JP/ES and verifyPurchaseEN/JP/ES.
    // `shopArive` and `promptItemCountd`: the game's own spellings, kept.
    void shopArive(Language lang);
    void promptItemCountd(Language lang);
    void verifyPurchase(Language lang, const std::string& answer);
    void completePurchase();

    // The parameters this visit sells under; nothing before the first showing.
    const std::optional<PurchaseParameters>& parameters() const { return m_params; }

private:
    void printThenArrive(Language lang, const std::vector<std::string>& pieces);
    // fn, run only while this showing's view exists: the alert box and the
    // console outlive it.
    std::function<void()> guarded(std::function<void()> fn);

    GameContext& m_game;
    std::optional<PurchaseParameters> m_params;
    std::uint64_t m_goldUsed = 0;      // `GoldUsed`: the cost in grams of the last answer that passed
    std::uint64_t m_pendingCount = 0;  // units of that answer
};

}  // namespace quill
