// get/set, objects, rng, draw and the UTF-8 repair of answers.
#include "core/value_json.h"
#include "driver/driver_fixture.h"
#include "driver/utf8_sanitize.h"

namespace drivertest {
namespace {

using nlohmann::json;

TEST_F(DriverTest, SetThenGetRoundTripsRecordsAndLists) {
    const json stored = json::parse(R"({"name":"Rose","hp":12,"speed":1.5,"alive":true,
        "bag":[1,"two",false,null,{"deep":[3]}],"gone":null})");
    // The literal above spans two lines, while a command must fit on one; dump writes it without
    // line breaks.
    std::vector<json> answers = run("set party " + stored.dump() + "\nget party\n");
    ASSERT_EQ(answers.size(), 2u);
    json expected = stored;
    // Only the record's null field goes. The null inside "bag" stays, since dropping it would
    // shift the list's later items.
    expected.erase("gone");  // a null field is absent, so the record has no such field
    EXPECT_EQ(answers[1]["value"], expected);

    // Reading the store directly checks the engine's own types, which the JSON answer alone would
    // not show.
    engine::Value v = engine.store.get("party");
    ASSERT_TRUE(v.isRecord());
    EXPECT_TRUE(v.field("bag").isList());
    EXPECT_EQ(v.field("hp").number(), 12);
}

TEST_F(DriverTest, GetSeesChangesMadeThroughAHeldReference) {
    run("set gold 10\nset party {\"members\":[\"Rose\"]}\n");
    engine::RecordPtr party = engine.store.get("party").record();
    ASSERT_TRUE(party);
    engine::ListPtr members = (*party)["members"].list();
    ASSERT_TRUE(members);
    // The store and this test share one list and one record, so both changes below show up in the
    // next get without another set.
    members->push_back(engine::Value("Lily"));
    (*party)["gold"] = engine.store.get("gold");
    EXPECT_EQ(runOne("get party")["value"], json::parse(R"({"members":["Rose","Lily"],"gold":10})"));

    // set stores a new record: the old reference no longer reaches the store.
    run("set party {}\n");
    (*party)["late"] = true;
    EXPECT_EQ(runOne("get party")["value"], json::object());
}

TEST_F(DriverTest, SetRefusesTextTheGameWouldRefuseInAFileAndKeepsTheValue) {
    engine.store.set("party", 7);
    const std::string deep = std::string(37000, '[') + std::string(37000, ']');
    // The cases with a NUL give their length explicitly, because a plain literal would end at the
    // NUL. Positions in the messages count from 1: in "7\0garbage" the NUL is byte 2.
    struct Case {
        std::string json, error;
    } cases[] = {
        {deep, "set: nested deeper than 64 levels"},
        {"{\"size\":" + deep + "}", "set: nested deeper than 64 levels"},
        {"1e309", "set: a number out of range ([json.exception.out_of_range.406] number overflow parsing '1e309')"},
        {"[1,", "set: not valid JSON ("},
        {std::string("7\0garbage", 9), "set: not valid JSON (a NUL byte at byte 2)"},
        {std::string("[1]\0", 4), "set: not valid JSON (a NUL byte at byte 4)"},
    };
    for (const Case& c : cases) {
        const json answer = runOne("set party " + c.json);
        EXPECT_EQ(answer["ok"], false);
        // rfind with position 0 can match only at the start, so each expected error is a prefix
        // and the parser's own wording may follow it.
        EXPECT_EQ(answer["error"].get<std::string>().rfind(c.error, 0), 0u) << answer.dump().substr(0, 200);
        EXPECT_EQ(engine.store.get("party").number(), 7);
    }
    // Exactly 64 levels is still accepted, so the limit is inclusive.
    EXPECT_EQ(runOne("set party " + std::string(64, '[') + std::string(64, ']'))["ok"], true);
}

TEST_F(DriverTest, WholeNumbersAreWrittenAsIntegers) {
    engine.store.set("n", 3.0);
    engine.store.set("half", 2.5);
    // The raw lines are compared because parsed JSON treats 3 and 3.0 as equal and would hide the
    // difference.
    std::vector<std::string> lines = runLines("get n\nget half\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "{\"ok\":true,\"value\":3}");
    EXPECT_EQ(lines[1], "{\"ok\":true,\"value\":2.5}");
}

TEST_F(DriverTest, GetAnswersAbsentAsNullAndDisplayObjectsByTypeAndVisibility) {
    engine.store.set("label", fixture().press->handle());
    EXPECT_TRUE(runOne("get nothing")["value"].is_null());
    EXPECT_EQ(runOne("get label")["value"], (json{{"displayObject", "text"}, {"visible", true}}));
    fixture().press->setVisible(false);
    EXPECT_EQ(runOne("get label")["value"]["visible"], false);
    // The store still holds the handle after this, but its object is gone, so get answers null as
    // it does for an absent name.
    fixture().press->removeSelf();
    EXPECT_TRUE(runOne("get label")["value"].is_null());
}

TEST(ValueJson, ARecordHoldingItselfIsWrittenOnce) {
    engine::RecordPtr r = engine::makeRecord({{"n", 1}});
    (*r)["self"] = r;
    // Where the record meets itself again, null is written in its place, which stops the
    // recursion.
    EXPECT_EQ(engine::toJson(r), (json{{"n", 1}, {"self", nullptr}}));
    (*r)["self"] = engine::Value();  // break the cycle so the record can be freed
}

TEST_F(DriverTest, ObjectsListsVisibleObjectsTopmostLast) {
    engine::Rect* top = engine.stage.newRect(engine.stage.dialogLayer(), 100, 100, 20, 10);
    engine::TextLabel* hidden = engine.stage.newText(engine.stage.dialogLayer(), "Hidden", 5, 5, {engine::systemFont, 20});
    hidden->setVisible(false);
    // 0.5 is exact in binary, so the float compares equal to the parsed JSON number below.
    top->setAlpha(0.5f);
    json objects = runOne("objects")["objects"];
    ASSERT_TRUE(objects.is_array());
    ASSERT_FALSE(objects.empty());
    // The rectangle is last because the dialog layer is drawn over the scene; the label made after
    // it is hidden and so not listed.
    EXPECT_EQ(objects.back(), json::parse(R"({"type":"rect","x":100,"y":100,"w":20,"h":10,"alpha":0.5,"tappable":false})"));
    const engine::TextLabel& press = *fixture().press;
    json pressEntry, titleEntry;
    for (const json& o : objects) {
        EXPECT_NE(o.value("text", ""), "Hidden");
        if (o.value("text", "") == "Press") pressEntry = o;
        if (o.value("text", "") == "Title") titleEntry = o;
    }
    EXPECT_EQ(pressEntry, (json{{"type", "text"}, {"text", "Press"}, {"x", press.x()}, {"y", press.y()},
                                {"w", press.width()}, {"h", press.height()}, {"alpha", 1}, {"tappable", true}}));
    EXPECT_EQ(titleEntry["tappable"], false);
}

TEST_F(DriverTest, RngQueuesDrawsAndReplacesTheQueue) {
    std::vector<json> answers = run("rng 4 5 6\nrng 7 8\n");
    EXPECT_EQ(answers[0]["queued"], 3);
    EXPECT_EQ(answers[1]["queued"], 2);
    // A 7 shows that the second rng dropped 4, 5 and 6 and did not queue behind them.
    EXPECT_EQ(engine.random.random(1, 10), 7);
    // With no values, rng empties the queue, here dropping the 8 that was left.
    EXPECT_EQ(runOne("rng")["queued"], 0);
    EXPECT_EQ(engine.random.forcedCount(), 0u);
}

TEST_F(DriverTest, DrawAnswersTheGameDrawsForcedValuesFirst) {
    engine.random.seed(5);
    const std::vector<int> drawn = {engine.random.random(1, 6), engine.random.random(1, 6)};
    // Seeding again restarts the same sequence. The forced 3 takes nothing from the generator, so
    // the two draws after it equal the two noted above.
    engine.random.seed(5);
    std::vector<json> answers = run("rng 3\ndraw 1 6 3\ndraw 1 6\n");
    EXPECT_EQ(answers[1]["values"], json::array({3, drawn[0], drawn[1]}));
    EXPECT_EQ(answers[2]["values"].size(), 1u);

    // In order: no range, no upper bound, a count of zero, a count over the limit, a bound that is
    // not a number, and one argument too many.
    for (const char* bad : {"draw", "draw 1", "draw 1 6 0", "draw 1 6 1001", "draw 1 x", "draw 1 6 2 9"})
        EXPECT_EQ(runOne(bad)["ok"], false) << bad;
}

TEST_F(DriverTest, InvalidUtf8InAnswersBecomesOneReplacementPerByte) {
    const std::string broken = "ab\xE3\x81";  // a three-byte letter cut after two bytes
    fixture().press->setText(broken);
    engine.store.set("row", broken);
    const std::string repaired = "ab\xEF\xBF\xBD\xEF\xBF\xBD";
    EXPECT_EQ(runOne("get row")["value"], repaired);
    bool found = false;
    // The list is copied into a named value first, since looping over a part of a temporary answer
    // could leave the loop with a dangling reference.
    const json objects = runOne("objects")["objects"];
    for (const json& o : objects) found = found || o.value("text", "") == repaired;
    EXPECT_TRUE(found);
    // The error repeats the text that was not found, so the broken byte would reach the answer
    // through this path too.
    json error = runOne("tap \xFF");
    EXPECT_EQ(error["ok"], false);
    EXPECT_NE(error["error"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos);
}

TEST(Utf8Sanitize, ReplacesEachByteOutsideAWellFormedSequence) {
    const std::string r = "\xEF\xBF\xBD";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80"},  // 2, 3 and 4 bytes
        {"a\xE3\x81", "a" + r + r},               // cut short at the end
        {"\xE3\x81z", r + r + "z"},               // cut short before ASCII
        {"\x80", r},                              // lone continuation byte
        {"\xC0\x80", r + r},                      // overlong
        {"\xE0\x80\x80", r + r + r},              // overlong three-byte form
        {"\xED\xA0\x80", r + r + r},              // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},      // above U+10FFFF
        {"\xF5", r},
        {"\xFF\xFE", r + r},
    };
    // The failure message dumps the expected text, which is well formed; dumping the broken input
    // would throw.
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::sanitizeUtf8(in), out) << json(out).dump();
}

}  // namespace
}  // namespace drivertest
