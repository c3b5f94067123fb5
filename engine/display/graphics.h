#pragma once
// What the display tree needs to know from the backend before anything is drawn:
// the size of an image file and the size of a laid-out text. Both backends answer
// the same way (the headless one loads fonts and images too), so layouts agree.
#include <optional>
#include <string>

namespace engine {

struct Size {
    float w = 0, h = 0;
};

enum class TextAlign { left, center, right };

struct TextStyle {
    std::string font;  // resource path such as "fonts/ume-tgc5.ttf"; systemFont for the system font
    float size = 24;
    float wrapWidth = 0;  // 0: one line per line feed, no wrapping
    TextAlign align = TextAlign::left;
    bool operator==(const TextStyle&) const = default;
};

inline const std::string systemFont = "<system>";

class Graphics {
public:
    virtual ~Graphics() = default;
    // The natural size of an image, or nothing when the file is missing or broken.
    virtual std::optional<Size> imageSize(const std::string& path) = 0;
    virtual Size measureText(const std::string& text, const TextStyle& style) = 0;
};

}  // namespace engine
