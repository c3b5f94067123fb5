/*
 * Keeps a list of box records in step with their images on the stage, and moves that list to and
 * from the level file and the store. Loading and restoring both clear the list and then go through
 * add, the one place where an image is made and its tap handler attached. Record and image leave
 * together too, through deleteBox or removeAll.
 */
#include "level/level_boxes.h"

#include <algorithm>

#include "core/value_json.h"
#include "game/store_keys.h"
#include "level/level_file.h"

namespace quill {

LevelBoxes::LevelBoxes(engine::Engine& engine, engine::Group& group, float opacity)
    : m_engine(engine), m_group(&group), m_opacity(opacity) {}

void LevelBoxes::loadFromJson(const std::filesystem::path& file) {
    engine::Log& log = m_engine.log;
    const LevelRead read = readLevel(file);
    // A file that says nothing usable leaves no boxes rather than stale ones.
    if (read.readable) removeAll();
    // Comes after the removal above, so a file that could be read but held no level ends with an
    // empty map. The mistrals warning is logged here as well, so each load reports on that exit.
    if (!read.level) {
        log.line("Error loading level: " + read.fault);
        log.line("warning:mistrals end NOT in data");
        return;
    }
    logElements(*read.level);
    for (const nlohmann::json& element : *read.level) {
        // Only objects are tested for a label; other elements go on to boxFromElement, and those
        // that yield no record are skipped.
        if (element.is_object() && !hasLabel(element)) {
            log.line("nil label found in data, skipping");
            continue;
        }
        std::optional<BoxRecord> record = boxFromElement(element);
        if (!record) continue;
        add(*record);
        log.line("label:" + record->label);
    }
    log.line("Level loaded successfully.");
    log.line(findBox("mist_end_exit") ? "mistrals end in data" : "warning:mistrals end NOT in data");
}

// Lists the raw elements before any box is made, so the log also shows those that are later
// skipped. Items are numbered from 1: index 0 is "Item 1".
void LevelBoxes::logElements(const nlohmann::json& level) {
    engine::Log& log = m_engine.log;
    log.line("Number of items: " + std::to_string(level.size()));
    for (std::size_t i = 0; i < level.size(); ++i) {
        const nlohmann::json& e = level[i];
        const std::string item = "Item " + std::to_string(i + 1);
        log.line(item + " type: " + elementKind(e));
        if (!e.is_object()) continue;
        const bool labelled = hasLabel(e);
        // The label is read only after hasLabel agrees, because indexing a const JSON object with
        // a missing key is not allowed.
        log.line(item + " label: " + (labelled ? e["label"].get<std::string>() : std::string("none")));
        if (!labelled) log.line("nil label found in data, skipping");
    }
}

void LevelBoxes::saveToJson(const std::filesystem::path& file) const {
    std::string reason;
    if (!writeWholeFile(file, engine::toJson(boxesToTable()).dump(), reason)) {
        m_engine.log.line("Error saving level: " + reason);
        return;
    }
    m_engine.log.line("Level saved successfully.");
}

engine::ListPtr LevelBoxes::boxesToTable() const {
    engine::ListPtr table = engine::makeList();
    table->reserve(m_boxes.size());
    for (const Box& b : m_boxes) table->push_back(toValue(b.record));
    return table;
}

void LevelBoxes::restoreBoxesFromTable(engine::Group& group) {
    removeAll();
    // Boxes added later also go into this group, even when the store holds no list and the method
    // returns early.
    m_group = &group;
    engine::ListPtr table = m_engine.store.get(keys::tblBoxesData).list();
    if (!table) return;
    for (const engine::Value& v : *table) {
        std::optional<BoxRecord> record = boxFromValue(v);
        // add would drop an unknown colour by itself; testing it here keeps the log line below to
        // boxes that were really made.
        if (!record || !boxImageFor(record->color)) continue;
        record->size = boxPlacedSize;
        add(*record);
        m_engine.log.line("added box.label:" + record->label);
    }
}

// Labels need not be unique: with two boxes of the same label, the earlier in the list wins.
std::optional<BoxCentre> LevelBoxes::findBox(const std::string& label) const {
    for (const Box& b : m_boxes)
        if (b.record.label == label) return BoxCentre{b.record.x, b.record.y};
    return std::nullopt;
}

void LevelBoxes::add(const BoxRecord& record) {
    const std::optional<std::string> path = boxImageFor(record.color);
    if (!path) return;
    engine::Image* image =
        m_engine.stage.newImage(*m_group, *path, float(record.x), float(record.y), boxDrawnSize, boxDrawnSize);
    image->setAlpha(m_opacity);
    // The image lives in its group and may outlast this object, so the handler checks the lifetime
    // token before it touches `this`.
    image->onTap([this, alive = m_lifetime.token(), image](const engine::TapEvent&) {
        if (engine::isAlive(alive)) deleteBox(image);
        return true;
    });
    m_boxes.push_back({record, image->handle<engine::Image>()});
}

void LevelBoxes::deleteBox(engine::Image* image) {
    // The pointer serves as a key into the list; an image that is not listed is left alone.
    auto it = std::find_if(m_boxes.begin(), m_boxes.end(), [image](const Box& b) { return b.image.get() == image; });
    if (it == m_boxes.end()) return;
    m_boxes.erase(it);
    image->setVisible(false);
    image->removeSelf();
}

void LevelBoxes::setAllVisible(bool visible) {
    for (const Box& b : m_boxes)
        if (engine::Image* image = b.image.get()) image->setVisible(visible);
}

void LevelBoxes::removeAll() {
    while (!m_boxes.empty()) {
        // A handle can come back null when its image is already gone; the entry is still popped,
        // so the loop ends.
        if (engine::Image* image = m_boxes.back().image.get()) image->removeSelf();
        m_boxes.pop_back();
    }
}

}  // namespace quill
