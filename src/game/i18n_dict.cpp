/*
 * Turns a table written by key into one lookup table per language, built on first use and kept for
 * the whole run. Menu screens call takeMenuLanguage to point the context at the right table and
 * then pass that pointer to label().
 */
#include "game/i18n_dict.h"

#include "game/game_context.h"
#include "game/store_keys.h"

namespace quill {

namespace {

// One row per key, its label in each language. Leading blanks and spellings
// are the labels as shown ("ucurses" included).
struct Row {
    // Must match the string the menus pass to label() exactly, case included. It is not always the
    // English text: "Shop" shows as "Town".
    const char* key;
    PerLanguage<const char*> labels;
};

const Row rows[] = {
    {"Language", {"English", "日本語", "Español"}},
    {"Difficulty", {"Difficulty", "難易度（なんいど）", "Dificultad"}},
    {"Easy", {"Easy", "簡単", "Facil"}},
    {"Normal", {"Normal", "普通", "Normal"}},
    {"Hard", {"Hard", "難しい", "Dificil"}},
    {"choose", {"Choose Game Mode", "ゲームモード選択", "Escojer modo del Juego"}},
    {"Story Mode", {"Story mode", "ストーリーモード", "Ver historia"}},
    {"Skip Story", {"Skip story", "ストーリーを飛ばす", "Brincar historia"}},
    {"We would like you to see the story at least once.",
     {"We would like you to see the story at least once.", "一度はストーリを見て欲しいです。",
      "Nos gustaria que vieran la historia."}},
    {"Days Passed", {" Days Passed", "日目", " Dias pasaron"}},
    {"Shop", {"Town", "村", "Pueblo"}},
    {"Item count", {"Item count", "アイテム数", "Numero de este articulo"}},
    {"Price", {"Price", "値段", "Precio"}},
    {"Gold", {"Gold", "金", "Oro"}},
    {"grams", {"grams", "グラム", "gramos"}},
    {"Purchase Unicorns", {"Purchase Unicorns", "ユニコーン購入", "Comprar unicornios"}},
    {"Purchase Food", {"Purchase Food", "食料購入", "Comprar comida"}},
    {"Purchase MP Potions", {"Purchase MP Potions", "MPポーション購入", "Comprar pociones MP"}},
    {"Purchase HP Potions", {"Purchase HP Potions", "HPポーション購入", "Comprar pociones HP"}},
    {"Visit church",
     {"Visit church(heals all ucurses)", "教会に行く（すべての呪いを解く）",
      "Ir a la iglesia(cura todas las maldiciones)"}},
    {"Leave Town", {"Leave Town", "村を出る", "Salir del pueblo"}},
};

// Turns rows into columns: the "Gold" row puts "金" under "Gold" in the Japanese table. If a key
// appeared twice, the later row would win.
PerLanguage<LanguageTable> build() {
    PerLanguage<LanguageTable> d;
    for (const Row& r : rows)
        for (const LanguageFacts& l : languageTable) d.pick(l.language)[r.key] = r.labels.pick(l.language);
    return d;
}

}  // namespace

const PerLanguage<LanguageTable>& i18n() {
    // Never changed after this, so pointers to its tables stay valid in `translate` across scenes.
    static const PerLanguage<LanguageTable> dictionary = build();
    return dictionary;
}

// "Japanese" gives its table; "JP" or an empty string gives nullptr.
const LanguageTable* i18n_setlang(const std::string& language) {
    const std::optional<Language> known = languageNamed(language);
    return known ? i18n_setlang(*known) : nullptr;
}

const LanguageTable* i18n_setlang(Language language) { return &i18n().pick(language); }

// `translate` does not follow later changes to the stored language; it holds until the next call.
void takeMenuLanguage(GameContext& game) {
    game.language = game.store().get(keys::language).text();
    game.translate = i18n_setlang(game.language);
}

// The result may refer to `key` itself. When a literal is passed, that string is a temporary, so
// use or copy the result within the same expression.
const std::string& label(const LanguageTable* table, const std::string& key) {
    if (table) {
        auto it = table->find(key);
        if (it != table->end()) return it->second;
    }
    return key;
}

}  // namespace quill
