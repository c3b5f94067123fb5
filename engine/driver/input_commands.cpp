// Input commands: they go through engine.input exactly as the backend's events
// do, so hit-testing, consumption and fades behave as for a player. A scene
// change asked for by a handler is applied at once, so the next command sees it.
#include <cctype>

#include "display/image.h"
#include "display/text_label.h"
#include "driver/builtin_commands.h"
#include "driver/command_args.h"
#include "driver/display_query.h"

namespace engine {

namespace {

// The id of the touches that tap, tapimg and tapat make.
constexpr int tapTouchId = 1;

// `reach` 0 taps as a mouse does; more, as a finger of that reach.
void deliverTap(Engine& engine, float x, float y, float reach = 0) {
    engine.input.touch(TouchEvent{TouchPhase::began, x, y, x, y, tapTouchId, reach});
    engine.input.touch(TouchEvent{TouchPhase::ended, x, y, x, y, tapTouchId, reach});
    engine.input.tap(x, y, reach);
    engine.endInput();
}

// Takes a trailing "reach R" off the words: a finger's reach in content units.
float takeReach(Driver::Args& words, const std::string& usage) {
    if (words.size() < 2 || words[words.size() - 2] != "reach") return 0;
    const float reach = float(parseNumber(words.back(), usage));
    if (!(reach >= 0)) throw DriverError{"reach: R is a size in content units, 0 or more"};
    words.resize(words.size() - 2);
    return reach;
}

nlohmann::json tapTarget(Engine& engine, const std::string& what,
                         const std::function<bool(const DisplayObject&)>& match) {
    const DisplayObject* target = findTapTarget(engine.stage.root(), engine.input, match);
    if (!target) throw DriverError{"nothing visible to tap with " + what};
    if (engine.input.blocked()) throw DriverError{"input is blocked while a scene fade runs"};
    float x, y;
    contentCentre(*target, x, y);
    deliverTap(engine, x, y);
    return {{"x", roundedNumber(x, 2)}, {"y", roundedNumber(y, 2)}};
}

TouchPhase parsePhase(const std::string& word) {
    for (TouchPhase p : {TouchPhase::began, TouchPhase::moved, TouchPhase::ended, TouchPhase::cancelled})
        if (word == toString(p)) return p;
    throw DriverError{"touch: PHASE is one of began, moved, ended, cancelled, not \"" + word + "\""};
}

void deliverKey(Engine& engine, const std::string& name, KeyPhase phase) {
    engine.input.key(KeyEvent{name, phase});
    engine.endInput();
}

// The key that types a byte: letters by their lower-case character, a blank as
// `space`, anything else as the byte itself.
std::string keyNameOf(char byte) {
    if (byte == ' ') return "space";
    return std::string(1, char(std::tolower(static_cast<unsigned char>(byte))));
}

// Delivers the events one per frame: the first at once, then one before each frame.
Driver::Step keyEventsOverFrames(Engine& engine, std::vector<KeyEvent> events) {
    struct Progress {
        std::size_t next = 0;
        unsigned long long lastFrame = 0;
    };
    auto progress = std::make_shared<Progress>();
    return [&engine, events = std::move(events), progress]() -> std::optional<nlohmann::json> {
        if (progress->next > 0 && engine.frameCount() == progress->lastFrame) return std::nullopt;
        if (progress->next < events.size()) {
            const KeyEvent& e = events[progress->next++];
            progress->lastFrame = engine.frameCount();
            deliverKey(engine, e.keyName, e.phase);
        }
        if (progress->next < events.size()) return std::nullopt;
        return nlohmann::json::object();
    };
}

void addTapCommands(Driver& driver, Engine& engine) {
    driver.addCommand("tap", [&engine](const Driver::Args&, const std::string& text) {
        if (text.empty()) throw DriverError{"usage: tap TEXT"};
        return tapTarget(engine, "the text \"" + text + "\"", [&text](const DisplayObject& o) {
            return o.type() == ObjectType::text && static_cast<const TextLabel&>(o).text() == text;
        });
    });
    driver.addCommand("tapimg", [&engine](const Driver::Args& args, const std::string&) {
        expectArgCount(args, 1, 1, "tapimg PATH");
        const std::string& path = args[0];
        return tapTarget(engine, "the image \"" + path + "\"", [&path](const DisplayObject& o) {
            return o.type() == ObjectType::image && static_cast<const Image&>(o).path() == path;
        });
    });
    driver.addCommand("tapat", [&engine](const Driver::Args& args, const std::string&) {
        const std::string usage = "tapat X Y [reach R]";
        Driver::Args words = args;
        const float reach = takeReach(words, usage);
        expectArgCount(words, 2, 2, usage);
        float x = float(parseNumber(words[0], usage)), y = float(parseNumber(words[1], usage));
        const DisplayObject* hit = engine.input.blocked() ? nullptr : engine.input.hitTest(x, y, reach);
        nlohmann::json answer{{"hit", hit ? describeObject(*hit, engine.input) : nlohmann::json()}};
        deliverTap(engine, x, y, reach);
        return answer;
    });
    // What a tap there would take, without tapping: how a test measures hit areas.
    driver.addCommand("hitat", [&engine](const Driver::Args& args, const std::string&) {
        const std::string usage = "hitat X Y [reach R]";
        Driver::Args words = args;
        const float reach = takeReach(words, usage);
        expectArgCount(words, 2, 2, usage);
        const DisplayObject* hit =
            engine.input.hitTest(float(parseNumber(words[0], usage)), float(parseNumber(words[1], usage)), reach);
        return nlohmann::json{{"hit", hit ? describeObject(*hit, engine.input) : nlohmann::json()}};
    });
}

}  // namespace

void addInputCommands(Driver& driver, Engine& engine) {
    addTapCommands(driver, engine);
    // With `tap` after it, an ended touch also taps where it ended, in the same
    // piece of input: the release of a mouse click, as a recording writes it.
    driver.addCommand("touch", [&engine](const Driver::Args& args, const std::string&) {
        const std::string usage = "touch PHASE X Y [ID] [reach R] [tap]";
        Driver::Args words = args;
        const bool alsoTap = !words.empty() && words.back() == "tap";
        if (alsoTap) words.pop_back();
        const float reach = takeReach(words, usage);
        expectArgCount(words, 3, 4, usage);
        TouchEvent e;
        e.phase = parsePhase(words[0]);
        e.x = e.xStart = float(parseNumber(words[1], usage));
        e.y = e.yStart = float(parseNumber(words[2], usage));
        e.id = words.size() == 4 ? parseInt(words[3], usage) : 1;
        e.reach = reach;
        if (alsoTap && e.phase != TouchPhase::ended) throw DriverError{"touch: only an ended touch taps"};
        engine.input.touch(e);
        if (alsoTap) engine.input.tap(e.x, e.y, reach);
        engine.endInput();
        return nlohmann::json::object();
    });
    driver.addCommand("mouse", [&engine](const Driver::Args& args, const std::string&) {
        const std::string usage = "mouse X Y";
        expectArgCount(args, 2, 2, usage);
        engine.input.mouse(float(parseNumber(args[0], usage)), float(parseNumber(args[1], usage)));
        engine.endInput();
        return nlohmann::json::object();
    });
    driver.addSteppedCommand("key", [&engine](const Driver::Args& args, const std::string&) {
        expectArgCount(args, 1, 2, "key NAME [down|up]");
        if (args.size() == 2 && args[1] != "down" && args[1] != "up")
            throw DriverError{"key: the phase is down or up, not \"" + args[1] + "\""};
        std::vector<KeyEvent> events;
        if (args.size() == 1 || args[1] == "down") events.push_back({args[0], KeyPhase::down});
        if (args.size() == 1 || args[1] == "up") events.push_back({args[0], KeyPhase::up});
        return keyEventsOverFrames(engine, std::move(events));
    });
    driver.addSteppedCommand("type", [&engine](const Driver::Args&, const std::string& text) {
        if (text.empty()) throw DriverError{"usage: type TEXT"};
        std::vector<KeyEvent> events;
        for (char byte : text) {
            events.push_back({keyNameOf(byte), KeyPhase::down});
            events.push_back({keyNameOf(byte), KeyPhase::up});
        }
        return keyEventsOverFrames(engine, std::move(events));
    });
}

}  // namespace engine
