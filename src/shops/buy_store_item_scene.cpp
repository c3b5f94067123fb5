/*
 * Runs a purchase as a loop through the store and the keyboard scene. A showing with no answer in
 * inputBuffer prints the arrival text, whose callback clears the answer and opens the keyboard; a
 * showing with an answer checks it instead. A refusal leads back to the arrival text, while an
 * accepted count waits in m_pendingCount and m_goldUsed until the alert box is answered. Gold and
 * stock change only in completePurchase. Callbacks given to the console and the alert box go
 * through guarded.
 */
#include "shops/buy_store_item_scene.h"

#include "console/text_console.h"
#include "core/value.h"
#include "dialogs/dialogs.h"
#include "dialogs/keyboard_scene.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "ui/menu_widgets.h"
#include "shops/purchase_rules.h"
#include "shops/purchase_texts.h"

namespace quill {

namespace {
// Marks inputBuffer as holding no answer. returnFromLabelInput writes the same text to the same
// key, so the two must stay equal.
const std::string noAnswer = "input unset";
}  // namespace

void BuyStoreItemGeneralScene::onCreate() { m_game.store().setDefault(keys::inputBuffer, noAnswer); }

void BuyStoreItemGeneralScene::onShowDid() {
    engine::Store& store = m_game.store();
    // The parameters are taken on every entry except the return from the
    // keyboard scene, which must find the ware it asked about.
    if (!m_params || m_game.engine.scenes.previousName() != sceneNames::LinuxScreenKeyboardScene)
        m_params = readPurchaseParameters(store);
    drawBackground(m_game, view(), m_params->backgroundImage, 1000, 800);
    m_game.language = store.get(keys::language).text();
    const std::optional<Language> lang = languageNamed(m_game.language);
    if (!lang) return;  // an unknown language shows the picture alone
    TextConsole& console = m_game.console;
    console.initTextScreen(&view(), languageCode(*lang));
    console.showTextArea();
    console.CLS();
    const engine::Value answer = store.get(keys::inputBuffer);
    // A typed "input unset" cannot be told from no answer: the arrival text again.
    if (answer.isText() && answer.text() != noAnswer) {
        console.disableContinueButton();
        verifyPurchase(*lang, answer.text());
    } else {
        shopArive(*lang);
    }
}

// Gold is read afresh from the store, while the price comes from the parameters kept for this
// visit. The queue is emptied first so that pieces left from an earlier text are not mixed in, and
// the closing SLOWPRINT carries the step that follows, promptItemCountd.
void BuyStoreItemGeneralScene::shopArive(Language lang) {
    const PurchaseParameters& p = *m_params;
    TextConsole& console = m_game.console;
    console.RESETQUE();
    const std::string gold = wholeNumberText(m_game.store().get(keys::gold).number());  // as it stands now
    for (const std::string& piece : shopArrivalText(lang, p.words.pick(lang), gold, std::to_string(p.itemPrice)))
        console.QUESLOWPRINT(piece);
    console.SLOWPRINT(purchasePrintDelayMs, "", guarded([this, lang] { promptItemCountd(lang); }));
    console.enableContinueButton();
}

void BuyStoreItemGeneralScene::promptItemCountd(Language lang) {
    engine::Store& store = m_game.store();
    m_game.console.disableContinueButton();
    // Clears the last answer before the keyboard opens. After a refusal the refused text is still
    // in inputBuffer, and it would be checked again if the player came back without entering
    // anything.
    store.set(keys::inputBuffer, noAnswer);
    store.set(keys::inputBoxPrompt, itemCountPrompt(lang, m_params->words.pick(lang).unit));
    m_game.engine.scenes.gotoScene(sceneNames::LinuxScreenKeyboardScene);
}

// With 100 grams held and a price of 30, "3" costs 90 and goes on to the confirmation, while "4"
// costs 120 and is refused. Neither outcome touches the store.
void BuyStoreItemGeneralScene::verifyPurchase(Language lang, const std::string& answer) {
    m_game.engine.log.line("userinput:" + answer);
    const std::string unit = m_params->words.pick(lang).unit;
    const PurchaseCheck check = checkPurchase(answer, m_game.store().get(keys::gold).number(), m_params->itemPrice);
    if (check.verdict == PurchaseVerdict::notANumber) {
        printThenArrive(lang, notANumberText(lang, unit));
        return;
    }
    if (check.verdict == PurchaseVerdict::notEnoughGold) {
        printThenArrive(lang, notEnoughGoldText(lang));
        return;
    }
    // Must be set before the alert box opens, since completePurchase takes both amounts from these
    // members and not from the answer.
    m_goldUsed = check.cost;
    m_pendingCount = check.count;
    m_game.dialogs->AlertBox("", purchaseConfirmation(lang, answer, unit), guarded([this] { completePurchase(); }),
                             guarded([this, lang] { shopArive(lang); }));
}

void BuyStoreItemGeneralScene::completePurchase() {
    engine::Store& store = m_game.store();
    const PurchaseParameters p = *m_params;  // the scene is discarded below
    // Without this the next visit would take the finished purchase's count for a new answer and
    // skip the arrival text.
    store.set(keys::inputBuffer, noAnswer);
    store.set(p.setVariable, engine::addedCount(store.get(p.setVariable).number(), double(m_pendingCount)));
    // Takes off the cost that was checked: 100 grams less 90 leaves 10.
    store.set(keys::gold, store.get(keys::gold).number() - double(m_goldUsed));
    m_game.engine.scenes.removeScene(name());  // its next entry starts afresh
    m_game.engine.log.line("going to scene:" + p.nextScreenName);
    m_game.engine.scenes.gotoScene(p.nextScreenName, purchaseFadeMs);
}

// Prints a refusal and then starts over with shopArive, which in turn leads to the keyboard again,
// so the player can retry as often as needed.
void BuyStoreItemGeneralScene::printThenArrive(Language lang, const std::vector<std::string>& pieces) {
    TextConsole& console = m_game.console;
    console.RESETQUE();
    for (const std::string& piece : pieces) console.QUESLOWPRINT(piece);
    console.SLOWPRINT(purchasePrintDelayMs, "", guarded([this, lang] { shopArive(lang); }));
    console.enableContinueButton();
}

std::function<void()> BuyStoreItemGeneralScene::guarded(std::function<void()> fn) {
    // The token is taken now, while the callback is being made, and travels inside it by value.
    // Taking it inside the lambda would test whichever view exists when the callback runs, not the
    // one it was made for.
    engine::LifetimeToken alive = viewLifetime();
    return [alive, fn = std::move(fn)] {
        if (engine::isAlive(alive)) fn();
    };
}

}  // namespace quill
