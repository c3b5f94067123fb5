/*
 * Flattens the display tree into a list in drawing order, describes its entries as JSON, and picks
 * tap targets from it. Listing decides what can be seen and tappable() what would react;
 * findTapTarget combines the two, so a visible object that nothing answers for is passed over.
 */
#include "driver/display_query.h"

#include "display/image.h"
#include "display/text_label.h"
#include "driver/command_args.h"

namespace engine {

namespace {

bool answers(const DisplayObject& o) { return o.answersTaps() || o.answersTouches(); }

void collect(const Group& g, std::vector<const DisplayObject*>& out) {
    for (const auto& child : g.children()) {
        const DisplayObject& o = *child;
        // Skipping a group here also skips everything below it, which is how a hidden ancestor
        // hides its descendants.
        if (!o.visible() || o.alpha() <= 0) continue;
        if (o.type() == ObjectType::group) {
            // Pushed before its children, since they are drawn over it.
            if (answers(o)) out.push_back(&o);
            collect(static_cast<const Group&>(o), out);
        } else {
            out.push_back(&o);
        }
    }
}

}  // namespace

void contentCentre(const DisplayObject& o, float& x, float& y) {
    Bounds b = o.contentBounds();
    x = (b.left + b.right) / 2;
    y = (b.top + b.bottom) / 2;
}

bool tappable(const Input& input, const DisplayObject& o) {
    // The object's own chain is asked first; the hit test at its centre is needed only when
    // neither it nor a group above it has listeners.
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (answers(*p)) return true;
    float x, y;
    contentCentre(o, x, y);
    return input.hitTest(x, y) != nullptr;
}

std::vector<const DisplayObject*> listedObjects(const Group& root) {
    std::vector<const DisplayObject*> out;
    // collect() examines children only, so the root's own visibility is tested here; the root
    // itself is not listed.
    if (root.visible() && root.alpha() > 0) collect(root, out);
    return out;
}

nlohmann::json describeObject(const DisplayObject& o, const Input& input) {
    nlohmann::json d;
    d["type"] = toString(o.type());
    if (o.type() == ObjectType::text) d["text"] = static_cast<const TextLabel&>(o).text();
    if (o.type() == ObjectType::image) d["image"] = static_cast<const Image&>(o).path();
    Bounds b = o.contentBounds();
    d["x"] = roundedNumber((b.left + b.right) / 2, 2);
    d["y"] = roundedNumber((b.top + b.bottom) / 2, 2);
    d["w"] = roundedNumber(b.width(), 2);
    d["h"] = roundedNumber(b.height(), 2);
    d["alpha"] = roundedNumber(o.effectiveAlpha(), 3);
    d["tappable"] = tappable(input, o);
    return d;
}

const DisplayObject* findTapTarget(const Group& root, const Input& input,
                                   const std::function<bool(const DisplayObject&)>& match) {
    std::vector<const DisplayObject*> objects = listedObjects(root);
    // Walking backwards makes the first hit the topmost one.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (match(**it) && tappable(input, **it)) return *it;
    return nullptr;
}

}  // namespace engine
