/*
 * Converts a box between its struct and the value held in the store, and finds the image for its
 * colour. Colour names are not checked during conversion, so callers ask boxImageFor whether a box
 * can be drawn.
 */
#include "level/box_record.h"


namespace quill {

std::optional<std::string> boxImageFor(const std::string& color) {
    if (color == "colorWhite") return "img/block-white.png";
    if (color == "colorRed") return "img/block-red.png";
    if (color == "colorGreen") return "img/block-green.png";
    if (color == "colorBlue") return "img/block-blue.png";
    if (color == "colorYellow") return "img/block.png";
    return std::nullopt;
}

engine::Value toValue(const BoxRecord& box) {
    engine::Record r;
    r["color"] = box.color;
    r["x"] = box.x;
    r["y"] = box.y;
    if (!box.size.isAbsent()) r["size"] = box.size;  // a record that came without one goes without one
    r["label"] = box.label;
    return engine::makeRecord(std::move(r));
}

std::optional<BoxRecord> boxFromValue(const engine::Value& v) {
    const engine::Value color = v.field("color"), label = v.field("label"), x = v.field("x"), y = v.field("y");
    // One wrong field rejects the whole box: an x held as the text "12" gives nothing. `size` is
    // not tested and passes through unchanged.
    if (!color.isText() || !label.isText() || !x.isNumber() || !y.isNumber()) return std::nullopt;
    return BoxRecord{color.text(), x.number(), y.number(), v.field("size"), label.text()};
}

}  // namespace quill
