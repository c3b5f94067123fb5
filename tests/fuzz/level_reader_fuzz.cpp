// The level reader under libFuzzer: any bytes as "level.json" are read into
// boxes, put in the store's table, rebuilt from it, written as a level file and
// read again. Nothing may crash, hang, leak or trip a sanitizer; the rebuild must
// keep every box read, and the second reading must give the rebuilt boxes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine.h"
#include "engine/fake_graphics.h"
#include "fuzz/fuzz_support.h"
#include "level/level_boxes.h"

namespace {

namespace fs = std::filesystem;

void require(bool holds, const char* what) { fuzzsupport::require("level_reader_fuzz", holds, what); }

// One engine for the whole run; each input gets a fresh view group.
struct World {
    World() {
        dir = fuzzsupport::scratchDir("level-fuzz");
        fs::create_directories(dir);
        engine.log.setEcho(false);
    }
    ~World() { fs::remove_all(dir); }

    fs::path dir;
    enginetest::FakeBackend backend;
    engine::Engine engine{backend, engine::Paths("/nonexistent", "/nonexistent")};
};

World& world() {
    static World w;
    return w;
}

bool samePlace(const quill::BoxRecord& a, const quill::BoxRecord& b) {
    return a.label == b.label && a.color == b.color && a.x == b.x && a.y == b.y;
}

void readTableRebuildWriteReread(World& w, engine::Group& view, const fs::path& in) {
    quill::LevelBoxes boxes(w.engine, view, 0.3f);
    boxes.loadFromJson(in);
    const std::vector<quill::Box> read = boxes.boxes();
    for (const quill::Box& b : read) require(quill::boxImageFor(b.record.color).has_value(), "a box of no colour");

    engine::ListPtr table = boxes.boxesToTable();
    require(table->size() == read.size(), "the table has a record per box");
    w.engine.store.set("tblBoxesData", table);
    boxes.restoreBoxesFromTable(view);
    const std::vector<quill::Box>& rebuilt = boxes.boxes();
    require(rebuilt.size() == read.size(), "the rebuild keeps every box");
    for (std::size_t i = 0; i < read.size(); ++i) {
        require(samePlace(rebuilt[i].record, read[i].record), "the rebuild keeps each box as it was");
        require(rebuilt[i].record.size.number(-1) == quill::boxPlacedSize, "a rebuilt box has size 32");
    }

    const fs::path out = w.dir / "saved.json";
    boxes.saveToJson(out);
    quill::LevelBoxes again(w.engine, view, 0.3f);
    again.loadFromJson(out);
    require(again.boxes().size() == rebuilt.size(), "the written file gives every box back");
    for (std::size_t i = 0; i < rebuilt.size(); ++i) {
        require(samePlace(again.boxes()[i].record, rebuilt[i].record), "the written file gives each box back");
        require(again.boxes()[i].record.size == rebuilt[i].record.size, "the written file keeps the size");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& w = world();
    const fs::path in = w.dir / "level.json";
    std::ofstream(in, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    engine::Group& view = *w.engine.stage.newGroup(w.engine.stage.sceneLayer());
    readTableRebuildWriteReread(w, view, in);
    view.removeSelf();
    w.engine.store.set("tblBoxesData", engine::Value());
    w.engine.log.takeRecent();
    return 0;
}
