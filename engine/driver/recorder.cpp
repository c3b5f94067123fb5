#include "driver/recorder.h"

#include <cstdio>
#include <cstdlib>

#include "engine.h"

namespace engine {

namespace {

// The shortest decimal that reads back as the same float, so a replayed
// coordinate hit-tests exactly like the recorded one.
std::string number(float v) {
    char text[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, double(v));
        if (std::strtof(text, nullptr) == v) break;
    }
    return text;
}

std::string point(float x, float y) { return number(x) + " " + number(y); }

bool samePoint(const TouchEvent& a, const TouchEvent& b) { return a.x == b.x && a.y == b.y && a.reach == b.reach; }

// A finger's reach, as the driver's touch and tapat read it back.
std::string reachWords(const TouchEvent& e) { return e.reach > 0 ? " reach " + number(e.reach) : ""; }

}  // namespace

Recorder::Recorder(Engine& engine, std::ostream& out, std::uint32_t seed, const std::string& header,
                   std::string name)
    : m_engine(engine), m_out(out), m_name(std::move(name)), m_written(engine.frameCount()) {
    m_out << header;
    write("seed " + std::to_string(seed));
    m_engine.random.seed(seed);
    m_engine.input.setObserver(this);
}

Recorder::~Recorder() { m_engine.input.setObserver(nullptr); }

void Recorder::command(const std::string& name, const std::string& line) {
    if (name != "goto" && name != "set" && name != "rng" && name != "seed" && name != "draw") return;
    writeGroup();
    writeFramesTo(m_engine.frameCount());
    write(line);
}

void Recorder::finish() {
    writeGroup();
    writeFramesTo(m_engine.frameCount());
}

void Recorder::touched(const TouchEvent& e) { add({Event::Kind::touch, e, {}}); }

void Recorder::tapped(float x, float y, float reach) {
    TouchEvent at;
    at.x = x;
    at.y = y;
    at.reach = reach;
    add({Event::Kind::tap, at, {}});
}

void Recorder::keyed(const KeyEvent& e) { add({Event::Kind::key, {}, e}); }

void Recorder::moused(float x, float y) {
    TouchEvent at;
    at.x = x;
    at.y = y;
    add({Event::Kind::mouse, at, {}});
}

void Recorder::inputEnded() { writeGroup(); }

void Recorder::add(Event e) {
    // Input handed over without an end (a test feeding the input directly) is
    // closed by the next frame.
    if (!m_group.empty() && m_groupFrame != m_engine.frameCount()) writeGroup();
    if (m_group.empty()) m_groupFrame = m_engine.frameCount();
    m_group.push_back(std::move(e));
}

// One piece of input as the one driver command that delivers the same events
// without a scene change between them, where there is one.
void Recorder::writeGroup() {
    if (m_group.empty()) return;
    writeFramesTo(m_groupFrame);
    using Kind = Event::Kind;
    const auto is = [this](std::size_t i, Kind k, TouchPhase phase = TouchPhase::began) {
        return i < m_group.size() && m_group[i].kind == k && (k != Kind::touch || m_group[i].touch.phase == phase);
    };
    const std::size_t n = m_group.size();
    if (n == 3 && is(0, Kind::touch, TouchPhase::began) && is(1, Kind::touch, TouchPhase::ended) && is(2, Kind::tap) &&
        m_group[0].touch.id == 1 && m_group[1].touch.id == 1 && samePoint(m_group[0].touch, m_group[1].touch) &&
        samePoint(m_group[1].touch, m_group[2].touch)) {
        write("tapat " + point(m_group[0].touch.x, m_group[0].touch.y) + reachWords(m_group[0].touch));
        m_group.clear();
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Event& e = m_group[i];
        switch (e.kind) {
            case Kind::touch: {
                std::string line = std::string("touch ") + toString(e.touch.phase) + " " + point(e.touch.x, e.touch.y) +
                                   " " + std::to_string(e.touch.id) + reachWords(e.touch);
                if (is(i + 1, Kind::tap) && e.touch.phase == TouchPhase::ended &&
                    samePoint(e.touch, m_group[i + 1].touch)) {
                    line += " tap";
                    ++i;
                }
                write(line);
                break;
            }
            case Kind::tap:
                // Neither the window nor the driver taps without ending a touch there.
                write("# a tap at " + point(e.touch.x, e.touch.y) + " without a touch: not replayable");
                break;
            case Kind::key:
                write("key " + e.key.keyName + (e.key.phase == KeyPhase::down ? " down" : " up"));
                break;
            case Kind::mouse: write("mouse " + point(e.touch.x, e.touch.y)); break;
        }
    }
    m_group.clear();
}

void Recorder::writeFramesTo(unsigned long long frame) {
    if (frame <= m_written) return;
    write("frames " + std::to_string(frame - m_written));
    m_written = frame;
}

void Recorder::write(const std::string& line) {
    if (m_failed) return;
    m_out << line << '\n' << std::flush;
    if (m_out) return;
    m_failed = true;
    m_engine.log.line("ERROR: " + m_name + " stopped: it cannot be written any more");
}

}  // namespace engine
