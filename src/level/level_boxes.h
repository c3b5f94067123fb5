#pragma once
// The boxes of the level map that one scene shows, in record order: the order in
// which the journey tests them and findBox searches. Each box is an image of its
// colour, 32 x 32 on its centre, at the scene's opacity (0 in the journey, where
// boxes neither show nor take taps); a tap on a box deletes it. The images live
// in the group they were made in; the list holds handles to them.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine.h"
#include "level/box_record.h"

namespace quill {

struct Box {
    BoxRecord record;
    engine::Handle<engine::Image> image;
};

struct BoxCentre {
    double x = 0, y = 0;
};

class LevelBoxes {
public:
    // New boxes go into `group` (until restoreBoxesFromTable names another).
    LevelBoxes(engine::Engine& engine, engine::Group& group, float opacity);
    LevelBoxes(const LevelBoxes&) = delete;
    LevelBoxes& operator=(const LevelBoxes&) = delete;

    // Replaces the boxes by those of `file` (a "level.json"), logging as it reads.
    // A file that cannot be read at all (missing, not a regular file, too large)
    // leaves the boxes as they are; a file that is
    // not an array of box records removes them and yields none. Both log one
    // "Error loading level: " line.
    void loadFromJson(const std::filesystem::path& file);
    // Writes the boxes as `file`; logs the outcome.
    void saveToJson(const std::filesystem::path& file) const;
    // The boxes as a list of box records, in order.
    engine::ListPtr boxesToTable() const;
    // Replaces the boxes by those of the store's `tblBoxesData`, made in `group`
    // with size 32.
    void restoreBoxesFromTable(engine::Group& group);
    // The centre of the first box labelled exactly `label`.
    std::optional<BoxCentre> findBox(const std::string& label) const;

    // Appends a box of a known colour (the editor's placing tool).
    void add(const BoxRecord& record);
    void setAllVisible(bool visible);
    void removeAll();

    const std::vector<Box>& boxes() const { return m_boxes; }

private:
    void logElements(const nlohmann::json& level);
    void deleteBox(engine::Image* image);

    engine::Engine& m_engine;
    engine::Group* m_group;
    float m_opacity;
    std::vector<Box> m_boxes;
    engine::Lifetime m_lifetime;  // last: the boxes' tap handlers stop before the list goes
};

}  // namespace quill
