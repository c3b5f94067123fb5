/*
 * Copies a story piece from left to right, one brace pair per round, and puts the stored name in
 * place of each pair that holds a name variable.
 */
#include "story/name_insertion.h"

#include "game/store_keys.h"

namespace quill {

bool isNameVariable(const std::string& key) {
    return key == keys::MCname || key == keys::adventurer1 || key == keys::adventurer2 || key == keys::adventurer3 ||
           key == keys::adventurer4;
}

std::string insertNames(const std::string& piece, const engine::Store& store) {
    std::string out;
    std::size_t at = 0;
    while (at < piece.size()) {
        const std::size_t open = piece.find('{', at);
        const std::size_t close = open == std::string::npos ? open : piece.find('}', open + 1);
        // No complete pair is left, so the rest is copied unchanged after the loop.
        if (close == std::string::npos) break;
        // In "Hi {MCname}!" open is 3 and close is 10, so the key is "MCname" and at moves to 11.
        const std::string key = piece.substr(open + 1, close - open - 1);
        if (isNameVariable(key)) {
            out += piece.substr(at, open - at);
            out += store.get(key).text();
        } else {
            out += piece.substr(at, close + 1 - at);
        }
        at = close + 1;
    }
    out += piece.substr(std::min(at, piece.size()));
    return out;
}

}  // namespace quill
