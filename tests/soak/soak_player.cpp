/*
 * Plays one seed of the game by itself: it starts a headless game, feeds it random touches, taps,
 * keys and mouse moves, and watches for a scene that has become a dead end. The run loop
 * alternates one random action with one check until the virtual time is used up or a failure is
 * recorded, starting a new game whenever the old one quits. Actions let time pass only through
 * frames(), which also counts progress for a watchdog on another thread. The random choices come
 * from a generator seeded once per player, so adding, removing or reordering a draw changes what a
 * given seed plays.
 */
#include "soak/soak_player.h"

#include <atomic>
#include <iostream>
#include <mutex>
#include <sstream>

#include "display/image.h"
#include "display/text_label.h"
#include "driver/display_query.h"

namespace soak {

namespace {

// Written by the playing thread and read by the watchdog. The counter is atomic, but the scene
// name is a string and needs the mutex.
std::atomic<unsigned long long> progress{0};
std::mutex progressMutex;
std::string progressWhere;

void noteProgress(const std::string& where) {
    // Relaxed order is enough, since the reader only compares the count with its last value and
    // draws no conclusion about other data.
    progress.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(progressMutex);
    if (progressWhere != where) progressWhere = where;
}

// The texts worth a tap of their own, so that Save, Load and Quit come up often
// and their questions are answered both ways.
const char* const controlWords[] = {"Save", "Load", "Quit", "✔", "✘", "[Pause]", "[Unpause]", "[Continue...]"};

const char* const keyNames[] = {
    "a", "d", "w", "s", "x", "e", "q", "z", "0", "1", "5", "9", "keypad0", "keypad3", "keypad7", "keypadPeriod",
    "space", "enter", "deleteBack", "escape", "tab", "left", "right", "up", "down", "leftShift", "f1", "-", ".",
};

// Turns a byte into the key name the game expects. Capitals become the small letter without a
// shift key, so 'Q' is sent as "q"; bytes of a multi-byte letter go out singly, as they are.
std::string keyNameOfByte(unsigned char c) {
    if (c == ' ') return "space";
    if (c >= 'A' && c <= 'Z') return std::string(1, char(c - 'A' + 'a'));
    return std::string(1, char(c));
}

// The casts rely on type() naming the real class. Coordinates are cut to whole numbers, for the
// log only.
std::string describe(const engine::DisplayObject& o) {
    float x, y;
    engine::contentCentre(o, x, y);
    std::ostringstream s;
    if (o.type() == engine::ObjectType::text) s << '"' << static_cast<const engine::TextLabel&>(o).text() << '"';
    else if (o.type() == engine::ObjectType::image) s << static_cast<const engine::Image&>(o).path();
    else s << engine::toString(o.type());
    s << " at " << int(x) << "," << int(y);
    return s.str();
}

}  // namespace

unsigned long long progressCount() { return progress.load(std::memory_order_relaxed); }

// Returns a copy made under the lock, so the caller can print it while the game moves on.
std::string lastProgress() {
    std::lock_guard<std::mutex> lock(progressMutex);
    return progressWhere;
}

// Process id and seed in the folder name keep runs side by side apart. Clearing it first matters
// because a killed process leaves its folder behind and ids are reused; old saves would change the
// play.
Player::Player(const Options& options, std::uint32_t seed) : m_options(options), m_rng(seed) {
    m_result.seed = seed;
    m_documents = std::filesystem::temp_directory_path() /
                  ("quillmarsh-soak-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(m_documents);
    std::filesystem::create_directories(m_documents);
}

// The game goes first, so that nothing of it is still using the folder when it is deleted.
Player::~Player() {
    stopGame();
    std::filesystem::remove_all(m_documents);
}

// The documents folder is not cleared here, so a restarted game finds what the one before it
// saved. Seed 7 gives game seed 7000 at first and 7002 after two restarts.
void Player::startGame() {
    m_backend = std::make_unique<engine::HeadlessBackend>(m_options.resources);
    m_app = std::make_unique<quill::GameApp>(*m_backend, engine::Paths(m_options.resources, m_documents));
    m_app->engine().log.setEcho(m_options.verbose);
    // A restarted game gets a seed of its own, still fixed by the soak's seed.
    m_app->start(m_result.seed * 1000u + std::uint32_t(m_result.restarts));
    // Fingers, held keys and the stuck time belong to the previous game; the new one has seen no
    // presses and has its own clock.
    m_fingers.clear();
    m_heldKeys.clear();
    m_stuckSince = -1;
}

// The clock is read before the app goes, and the app goes before the backend it was built on. A
// second call finds no app and adds no time twice.
void Player::stopGame() {
    if (m_app) m_elapsedBefore += m_app->engine().clock.now();
    m_app.reset();
    m_backend.reset();
}

SeedResult Player::run() {
    startGame();
    const double budget = m_options.minutesPerSeed * 60000;
    // The budget covers all games of this seed: two minutes are 120000 ms, whatever the restarts.
    // It is tested between actions, so the last action may run past it.
    while (m_result.failures.empty() && m_elapsedBefore + eng().clock.now() < budget) {
        act();
        ++m_result.actions;
        if (!eng().running()) {  // the game ended itself (the game-over screen's way out)
            // The note reads the old game's clock and scene, so it has to come before stopGame.
            note("(the game quit; started again)");
            stopGame();
            ++m_result.restarts;
            startGame();
            continue;
        }
        check();
    }
    // The last game is still up, so its clock is added here; m_elapsedBefore holds only the games
    // already stopped.
    m_result.virtualMs = m_elapsedBefore + eng().clock.now();
    return m_result;
}

// The bounds are running totals in percent: a roll of 35 taps a control word, and 79 to 100, or 22
// in a hundred, wait. An action that finds nothing to work on falls back to another, so the real
// shares shift with the scene.
void Player::act() {
    const int roll = between(1, 100);
    if (roll <= 30) tapSomething();
    else if (roll <= 40) tapControlWord();
    else if (roll <= 44) tapAnywhere();
    else if (roll <= 49) fingerDown();
    else if (roll <= 53) fingerMove();
    else if (roll <= 57) fingerUp();
    else if (roll <= 62) dragArc();
    else if (roll <= 72) pressKey();
    else if (roll <= 75) typeText();
    else if (roll <= 78) moveMouse();
    else wait();
}

// Stops early when the game quits, so callers may ask for frames without checking first. A hang
// inside advanceFrame leaves the progress count standing, which is what the watchdog looks for.
void Player::frames(int n) {
    for (int i = 0; i < n && eng().running(); ++i) {
        const std::string& scene = eng().scenes.currentName();
        // Booked before the frame runs, so a frame that changes scene counts for the scene it
        // began in.
        m_result.sceneMs[scene] += engine::frameMs;
        eng().advanceFrame(engine::frameMs);
        noteProgress(scene);
    }
}

// A scene with nothing that answers a tap and no timer or tween that could change
// it is a dead end, unless something else moves it on soon; the player keeps
// playing meanwhile, so a way on by touch or key would have been found.
void Player::check() {
    // Blocked input counts as running, since a scene that holds taps back has no tappables for
    // that time.
    const bool running = eng().timers.pending() > 0 || eng().tweens.active() > 0 || eng().input.blocked();
    if (running || !tappables().empty()) {
        m_stuckSince = -1;
        return;
    }
    const double now = eng().clock.now();
    // A negative value means not stuck. The first dead check only notes the time: with stuckMs at
    // 30000 and a start at 5000, the failure comes at the first check from 35000 on.
    if (m_stuckSince < 0) m_stuckSince = now;
    else if (now - m_stuckSince >= m_options.stuckMs)
        fail("scene \"" + eng().scenes.currentName() + "\" has nothing to tap and no timer or tween running for " +
             std::to_string(int((now - m_stuckSince) / 1000)) + " s");
}

// The time given is that of the whole seed, over all restarts, while the listed actions carry the
// clock of their own game. Recording a failure also ends the loop in run().
void Player::fail(const std::string& what) {
    std::ostringstream s;
    s << "seed " << m_result.seed << ", " << (m_elapsedBefore + eng().clock.now()) / 1000 << " s: " << what
      << "\n  last actions:";
    for (const std::string& a : m_recent) s << "\n    " << a;
    m_result.failures.push_back(s.str());
}

void Player::note(const std::string& action) {
    std::ostringstream s;
    s << int(eng().clock.now()) << " ms [" << eng().scenes.currentName() << "] " << action;
    m_recent.push_back(s.str());
    // Keeps the last 40 actions, oldest first, so a long run does not grow the list.
    if (m_recent.size() > 40) m_recent.pop_front();
    if (m_options.verbose) std::cerr << "soak " << m_result.seed << ": " << s.str() << "\n";
}

// The pointers lead into the live stage, where a frame may remove objects. Callers take position
// and text from them before running any frames.
std::vector<const engine::DisplayObject*> Player::tappables() {
    std::vector<const engine::DisplayObject*> out;
    for (const engine::DisplayObject* o : engine::listedObjects(eng().stage.root()))
        if (engine::tappable(eng().input, *o)) out.push_back(o);
    return out;
}

// Gives the first match or null. It does not ask whether the image answers taps; tapControlWord
// checks that itself.
const engine::DisplayObject* Player::visibleImage(const std::string& path) {
    for (const engine::DisplayObject* o : engine::listedObjects(eng().stage.root()))
        if (o->type() == engine::ObjectType::image && static_cast<const engine::Image*>(o)->path() == path) return o;
    return nullptr;
}

// Sends the touch pair and the tap as separate events, with no frame between them. Touch id 1 is
// kept for taps and the arc; the free fingers use 2 to 4, so they never collide.
void Player::tapAt(float x, float y) {
    eng().input.touch({engine::TouchPhase::began, x, y, x, y, 1});
    eng().input.touch({engine::TouchPhase::ended, x, y, x, y, 1});
    eng().input.tap(x, y);
    frames(between(1, 20));
}

void Player::tapSomething() {
    std::vector<const engine::DisplayObject*> all = tappables();
    // Waiting lets virtual time pass, so check() can measure how long the scene stays dead.
    if (all.empty()) return wait();
    const engine::DisplayObject* o = all[std::size_t(between(0, int(all.size()) - 1))];
    float x, y;
    engine::contentCentre(*o, x, y);
    note("tap " + describe(*o));
    tapAt(x, y);
}

void Player::tapControlWord() {
    // Two controls that are images: the keyboard's OK among forty keys, and the
    // journey's status report (a fast message, like "Save succesful!").
    if (chance(25)) {
        const std::string path = chance(50) ? "img/ok.png" : "img/statusButton.png";
        const engine::DisplayObject* image = visibleImage(path);
        if (image && engine::tappable(eng().input, *image)) {
            float x, y;
            engine::contentCentre(*image, x, y);
            note("tap " + path);
            return tapAt(x, y);
        }
    }
    const std::string word = controlWords[between(0, int(std::size(controlWords)) - 1)];
    const engine::DisplayObject* target = engine::findTapTarget(
        eng().stage.root(), eng().input, [&word](const engine::DisplayObject& o) {
            return o.type() == engine::ObjectType::text && static_cast<const engine::TextLabel&>(o).text() == word;
        });
    // The text must match exactly and its label must be tappable now; otherwise any tappable
    // object will do.
    if (!target) return tapSomething();
    float x, y;
    engine::contentCentre(*target, x, y);
    note("tap \"" + word + "\"");
    tapAt(x, y);
}

void Player::tapAnywhere() {
    const float x = anyX(), y = anyY();
    note("tap at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    tapAt(x, y);
}

void Player::fingerDown() {
    const int id = between(2, 4);
    // A finger already down cannot go down again, so it moves instead. fingerMove comes back here
    // only when no finger is down, so the two cannot call each other endlessly.
    if (m_fingers.count(id)) return fingerMove();
    float x = anyX(), y = anyY();
    std::vector<const engine::DisplayObject*> all = tappables();
    // Seven in ten land on something tappable when there is any; the rest keep the random point.
    if (!all.empty() && chance(70)) engine::contentCentre(*all[std::size_t(between(0, int(all.size()) - 1))], x, y);
    m_fingers[id] = {x, y};
    note("finger " + std::to_string(id) + " down at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    eng().input.touch({engine::TouchPhase::began, x, y, x, y, id});
    frames(between(1, 40));
}

void Player::fingerMove() {
    if (m_fingers.empty()) return fingerDown();
    auto it = std::next(m_fingers.begin(), between(0, int(m_fingers.size()) - 1));
    const float x = it->second.first + float(between(-150, 150)), y = it->second.second + float(between(-150, 150));
    note("finger " + std::to_string(it->first) + " moves to " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    eng().input.touch({engine::TouchPhase::moved, x, y, it->second.first, it->second.second, it->first});
    // The next move or lift starts from here. The position is not clamped, so a finger can wander
    // off the screen.
    it->second = {x, y};
    frames(between(1, 30));
}

void Player::fingerUp() {
    if (m_fingers.empty()) return fingerDown();
    auto it = std::next(m_fingers.begin(), between(0, int(m_fingers.size()) - 1));
    const bool cancel = chance(20);
    note("finger " + std::to_string(it->first) + (cancel ? " cancelled" : " up"));
    // Copies the position, which the erase below would otherwise take away.
    const auto [x, y] = it->second;
    eng().input.touch({cancel ? engine::TouchPhase::cancelled : engine::TouchPhase::ended, x, y, x, y, it->first});
    m_fingers.erase(it);
    frames(between(1, 20));
}

void Player::dragArc() {
    const engine::DisplayObject* arc = visibleImage("img/arc.png");
    if (!arc) return tapSomething();
    float x, y;
    engine::contentCentre(*arc, x, y);
    const float to = float(between(-500, 2300));
    note("drag the arc from " + std::to_string(int(x)) + " to " + std::to_string(int(to)));
    eng().input.touch({engine::TouchPhase::began, x, y, x, y, 1});
    for (int step = 1; step <= 3; ++step) {
        // Three equal steps, a frame after each: from 700 to 1000 the arc is dragged to 800, 900
        // and 1000.
        const float at = x + (to - x) * float(step) / 3;
        eng().input.touch({engine::TouchPhase::moved, at, y, x, y, 1});
        frames(1);
    }
    eng().input.touch({engine::TouchPhase::ended, to, y, x, y, 1});
    frames(between(1, 10));
}

void Player::pressKey() {
    // Held keys stay down across other actions, so they mix with taps and scene changes. The one
    // pressed last is let go first.
    if (!m_heldKeys.empty() && chance(40)) {  // let go of a held one
        const std::string name = m_heldKeys.back();
        m_heldKeys.pop_back();
        note("key " + name + " up");
        eng().input.key({name, engine::KeyPhase::up});
        frames(1);
        return;
    }
    const std::string name = keyNames[between(0, int(std::size(keyNames)) - 1)];
    eng().input.key({name, engine::KeyPhase::down});
    // At most three keys are held at once; beyond that a press is always a short one.
    if (chance(25) && m_heldKeys.size() < 3) {
        note("key " + name + " held");
        m_heldKeys.push_back(name);
        frames(between(1, 90));
        return;
    }
    note("key " + name);
    frames(1);
    eng().input.key({name, engine::KeyPhase::up});
    frames(between(1, 10));
}

void Player::typeText() {
    std::string text;
    // Long texts cost two frames a byte; one in eight keeps the other scenes in play.
    switch (between(1, 8)) {
        case 1:  // a word
            for (int i = between(1, 12); i > 0; --i) text += char('a' + between(0, 25));
            break;
        case 2:  // a count, some of it on the number pad
            for (int i = between(1, 6); i > 0; --i) {
                const int digit = between(0, 9);
                // Number pad digits are sent at once, the others only after the loop. Drawing 4,
                // keypad 7 and 2 gives the game 7, 4, 2.
                if (chance(50)) text += char('0' + digit);
                else {
                    note("key keypad" + std::to_string(digit));
                    eng().input.key({"keypad" + std::to_string(digit), engine::KeyPhase::down});
                    frames(1);
                    eng().input.key({"keypad" + std::to_string(digit), engine::KeyPhase::up});
                    frames(1);
                }
            }
            break;
        case 3:  // long
            for (int i = between(200, 2500); i > 0; --i) text += char(between(32, 126));
            break;
        case 4:
        case 5:  // not UTF-8
            for (int i = between(1, 40); i > 0; --i) text += char(chance(60) ? between(0x80, 0xFF) : between('a', 'z'));
            break;
        case 6:  // a word of capitals and punctuation
            for (int i = between(1, 12); i > 0; --i) text += char(chance(50) ? between('A', 'Z') : between(33, 47));
            break;
        default:  // three-byte letters
            // Both letters take three bytes in UTF-8 and are sent a byte per key press, so ten
            // letters make 30 presses.
            for (int i = between(1, 10); i > 0; --i) text += chance(50) ? "あ" : "語";
            break;
    }
    // Notes the length only; number pad digits are not in it, as they have notes of their own.
    note("type " + std::to_string(text.size()) + " bytes");
    typeBytes(text);
    if (chance(50)) {
        eng().input.key({"enter", engine::KeyPhase::down});
        frames(1);
        eng().input.key({"enter", engine::KeyPhase::up});
        frames(2);
    }
}

void Player::typeBytes(const std::string& bytes) {
    // Unsigned, so that bytes from 0x80 up do not turn negative. The test below drops the rest of
    // the text once the game has quit.
    for (unsigned char c : bytes) {
        if (!eng().running()) return;
        const std::string name = keyNameOfByte(c);
        eng().input.key({name, engine::KeyPhase::down});
        frames(1);
        eng().input.key({name, engine::KeyPhase::up});
        frames(1);
    }
}

void Player::moveMouse() {
    const float x = anyX(), y = anyY();
    note("mouse " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    eng().input.mouse(x, y);
    frames(between(1, 10));
}

void Player::wait() {
    // Most waits are short; about one in seven runs up to 2400 frames, long enough for slow timers
    // and fades to finish.
    const int n = chance(15) ? between(120, 2400) : between(1, 120);
    note("wait " + std::to_string(n) + " frames");
    frames(n);
}

}  // namespace soak
