#pragma once
// Colours as the game writes them: channels from 0 to 1.
namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color grey(float v, float a = 1) { return {v, v, v, a}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
constexpr Color white{1, 1, 1, 1};
constexpr Color black{0, 0, 0, 1};
constexpr Color red{1, 0, 0, 1};
constexpr Color yellow{1, 1, 0, 1};
constexpr Color none{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
