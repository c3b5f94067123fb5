#pragma once
// The hunt's pure rules: the board's measures, contact between boxes, the step
// displacements, the MP price, the life counter and the catch. No display, no
// engine services: the scene applies them to its objects.
#include <optional>
#include <string>
#include <vector>

namespace quill {

inline constexpr int widthSquares = 25;   // last column of the inner area
inline constexpr int heightSquares = 14;  // last row of the inner area
inline constexpr float gridSize = 64;     // side of a square, content units
inline constexpr float moveSpeed = 64;    // one step is one square
inline constexpr int bushCount = 14;
inline constexpr int boardColumns = widthSquares + 1, boardRows = heightSquares + 1;
inline constexpr int startColumn = 10, startRow = 10;
inline constexpr float lifeX = 736, lifeY = 102.4f, lifeW = 192, lifeH = 32;
inline constexpr double fullLife = 100;
inline constexpr double lifePerHit = 5;
inline constexpr double lostAtOrBelow = 11;
inline constexpr double foodPerSlime = 6;  // kg
// Placement draws until it finds a free square, so this many stars at most
// (312 inner squares less the mage, the bushes and up to seven creatures).
inline constexpr int maxPowerUps = 290;
inline constexpr int minCreatures = 1, maxCreatures = 7;

// Durations in ms before the speed factor; only the fireball's fixed part escapes it.
inline constexpr double timeForMoveInMilliseconds = 500;
inline constexpr double repeatMs = 600;
inline constexpr double creatureTickMs = 600;
inline constexpr double fireballFixedMs = 500, fireballScaledMs = 15000;
inline constexpr double freezeFadeMs = 500;
inline constexpr double lossDelayMs = 3000;
inline constexpr float fireballSize = 192;  // three squares
inline constexpr float fireballTarget = 2500;

struct HuntDurations {
    double step, repeat, creatureTick, fireballFlight, freezeFade, lossDelay;
};
// The hunt's durations at a speed factor (1 or 2).
HuntDurations huntDurations(double factor);

// The game variable `speed` read as a number: 2 only for the slow setting, else 1.
double huntSpeedFactor(double stored);

// Square (i, j) has its centre at (64 i, 64 j).
inline float squareCentre(int index) { return gridSize * float(index); }

// A box by its centre and size, in content units.
struct HuntBox {
    float x = 0, y = 0, w = 0, h = 0;
    float left() const { return x - w / 2; }
    float top() const { return y - h / 2; }
};

// Boxes given by top-left corner and size touch only when they overlap by more
// than zero in both directions: sharing an edge is not touching.
bool detectCollision(float left1, float top1, float w1, float h1, float left2, float top2, float w2, float h2);
bool boxesTouch(const HuntBox& a, const HuntBox& b);

struct Step {
    float dx = 0, dy = 0;
};
// "left", "right", "up" or "down"; nothing for any other text.
std::optional<Step> stepFor(const std::string& direction);

// Whether the box moved by the step would reach past an edge of the content area.
bool reachesPastContent(const HuntBox& box, Step step);

// The MP the main heroine pays for a hunt: 30, 20, 10 or nothing, never below 0.
double huntPrice(double mp);

// The life counter after one hit, and whether that loses the hunt.
inline double lifeAfterHit(double life) { return life - lifePerHit; }
inline bool huntLost(double life) { return life <= lostAtOrBelow; }

// Food brought back: 6 kg per creature of type "Slime"; ghosts give nothing.
double catchKg(const std::vector<std::string>& creatureTypes);

// The walking frame shown after a glide: frame 2 after frame 1, else frame 1.
inline int nextWalkFrame(int shownFrame) { return shownFrame == 1 ? 2 : 1; }

}  // namespace quill
