// An object removed and another made in its place (most often at the very
// address the old one had) is painted as itself: repainting by regions after
// the swap gives the pixels that a renderer new to the tree draws whole. A
// record of the old object kept by address would show its text, or skip the
// area it was painted on.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "backend/headless_fixture.h"

namespace backendtest {
namespace {

class ReplacedObjectRepaintTest : public HeadlessTest {
protected:
    std::vector<Uint32> render(engine::HeadlessBackend& by, bool whole) {
        std::string error;
        EXPECT_TRUE(by.render(engine.stage, error, whole)) << error;
        return by.canvas() ? pixelsOf(*by.canvas()) : std::vector<Uint32>{};
    }
};

TEST_F(ReplacedObjectRepaintTest, TheNewcomerIsPaintedAsItself) {
    using Make = std::function<engine::DisplayObject*(engine::Group&)>;
    auto text = [this](const char* words, float x) -> Make {
        return [=, this](engine::Group& in) { return engine.stage.newText(in, words, x, 300, {umeFont, 40}); };
    };
    auto rect = [this](engine::Color fill, float x) -> Make {
        return [=, this](engine::Group& in) {
            engine::Rect* r = engine.stage.newRect(in, x, 600, 120, 80);
            r->setFill(fill);
            return r;
        };
    };
    const struct {
        const char* what;
        Make before, after;
    } cases[] = {
        {"a label by another of other words", text("Continue", 400), text("Settings", 400)},
        {"a label by a shorter one", text("Continue the journey", 600), text("Go", 600)},
        {"a rect by another elsewhere", rect(engine::colors::red, 300), rect(engine::colors::yellow, 900)},
    };
    for (const auto& c : cases) {
        layer().removeAll();
        engine::DisplayObject* old = c.before(layer());
        render(backend, false);
        const auto oldAddress = reinterpret_cast<std::uintptr_t>(old);
        layer().remove(old);
        const bool sameAddress = reinterpret_cast<std::uintptr_t>(c.after(layer())) == oldAddress;
        const std::vector<Uint32> byRegions = render(backend, false);

        engine::HeadlessBackend fresh{QUILLMARSH_RESOURCES_DIR};
        const std::vector<Uint32> whole = render(fresh, true);
        ASSERT_EQ(byRegions.size(), whole.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) differing += byRegions[i] != whole[i];
        EXPECT_EQ(differing, 0u) << c.what << (sameAddress ? " (at the old address)" : " (elsewhere)");
    }
}

}  // namespace
}  // namespace backendtest
