// text_requests_test.cpp - whole requests through the text engine with the
// record handlers: a commentary category of our own file asked for pitch
// after pitch, and the shipped report and personality wordings.
#include <set>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "support/source_data.h"
#include "text_records_fixture.h"
#include "utilities/program_log.h"
#include "utilities/text_category_ids.h"
#include "utilities/text_engine.h"

namespace {

// The presenter is a plain function without an object of its own, so the texts are kept in a
// static. It outlives each test, which is why the fixture's constructor empties it.
std::vector<std::string> &text_requests_boxes()
{
    static std::vector<std::string> texts;
    return texts;
}

void record_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    text_requests_boxes().emplace_back(text);
}

// Puts its own engine in place of the global one and records message boxes instead of showing
// them. Both are put back afterwards, so other tests in the same program are not affected.
class TextRequests : public TextRecordsFixture {
protected:
    TextRequests()
    {
        text_requests_boxes().clear();
        set_message_box_presenter(record_box);
        // The old pointer must be saved before the next line overwrites it.
        kept_engine = text_engine;
        text_engine = &engine;
    }
    ~TextRequests() override
    {
        // This body runs before the members are destroyed, so the global pointer stops pointing at
        // this engine while the engine still exists.
        text_engine = kept_engine;
        set_message_box_presenter(nullptr);
    }

    bool load(const std::string &league_path)
    {
        FOLDER folder;
        return folder.set_from_existing_path(league_path.c_str()) && engine.my_load_text_file(&folder);
    }

    // One pitch of a game that moves along with i.
    void set_situation(int i)
    {
        // The count turns like an odometer: balls change with every pitch, strikes after 4, outs
        // after 12 and the inning after 36. For i = 100 that is 0 balls, 1 strike, 2 outs and the
        // third inning.
        made->balls = static_cast<int16_t>(i % 4);
        made->strikes = static_cast<int16_t>(i / 4 % 3);
        made->outs = static_cast<int16_t>(i / 12 % 3);
        for (int base = 0; base < 3; ++base)
            made->runner[base] = (i >> base) % 3 == 0 ? database.get_player(40 + base) : nullptr;
        game->innings = static_cast<uint8_t>(1 + i / 36 % 12);
        game->runs0 = static_cast<uint8_t>(i / 50 % 7);
        game->runs1 = static_cast<uint8_t>(i / 70 % 6);
        made->batting_side = static_cast<int16_t>(i / 18 % 2);
        made->fielding_side = static_cast<int16_t>(1 - made->batting_side);
        made->batted_ball_type = i % 5 == 0 ? 0 : 2;
        made->ball_depth = i % 5;
        made->ball_direction = i % 7;
        made->ball_column = 1 + i % 9;
        made->hit_zone = i % 40;
        made->ball_speed = i % 3;
        pitch.pitch_type = i % 3 == 0 ? 2 : 1;
        pitch.speed = static_cast<uint8_t>(90 + i % 9);
        pitch.location_x_cell = i % 7;
        pitch.location_y_cell = i % 8;
        made->batter_bats_left = static_cast<uint8_t>(i % 2);
    }

    // From a fresh load: each game's shuffle starts from the order before it.
    std::vector<std::string> ask_pitches(uint32_t seed, int count)
    {
        // Seeding comes before the load, so both the load and the requests start from the same
        // generator state in every call.
        set_game_random_seed(seed);
        EXPECT_TRUE(load(std::string(KVRN_TEST_DATA_DIR) + "/engine/texts/data/commentary_league"));
        engine.reset_game_counters();
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) {
            set_situation(i);
            texts.emplace_back(engine.get_category_text(12, made.get(), TEXT_ARGUMENT_GAME, player,
                                                        TEXT_ARGUMENT_PERSON).c_str());
        }
        return texts;
    }

    TEXT_ENGINE engine;
    TEXT_ENGINE *kept_engine = nullptr;
};

// Two full runs are compared, so the file is loaded twice. The box check at the end expects
// exactly two entries: a condition met again and again over 1000 pitches is reported once per
// load.
TEST_F(TextRequests, AFixedSeedGivesTheSameCommentaryAndTheUnknownConditionOneBox)
{
    const std::vector<std::string> first = ask_pitches(11, 1000);
    EXPECT_EQ(ask_pitches(11, 1000), first);
    std::set<std::string> openings;
    for (const std::string &text : first) {
        EXPECT_EQ(text.find("[%"), std::string::npos) << text;
        EXPECT_EQ(text.find("NEVER"), std::string::npos);
        EXPECT_EQ(text.find("#ERROR"), std::string::npos) << text;
        // The first eight characters stand for the wording. At least six different ones show that
        // the choice is not stuck on a single text.
        openings.insert(text.substr(0, 8));
    }
    EXPECT_GE(openings.size(), 6u);   // the conditional texts had their turns
    // One box for each load of the file.
    EXPECT_EQ(text_requests_boxes(),
              std::vector<std::string>(2, "TEXT_CATEGORY::check_conditions() - unknown condition-id 19 "
                                          "in text object4"));
}

// The token names a text holds, lower-cased.
std::vector<std::string> token_names(const std::string &text)
{
    std::vector<std::string> names;
    // Moving on from open + 2 steps over the marker just found, so the loop always advances.
    // "[%PlayerPosition Capital]" yields "playerposition capital".
    for (size_t open = text.find("[%"); open != std::string::npos; open = text.find("[%", open + 2)) {
        const size_t close = text.find(']', open);
        if (close == std::string::npos)
            break;
        std::string name = text.substr(open + 2, close - open - 2);
        // std::tolower is undefined for negative values, which a plain char may hold for accented
        // letters, hence the cast to unsigned char.
        for (char &c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names.push_back(name);
    }
    return names;
}

// Renders each wording directly, without checking its conditions, so texts that this player would
// not be given are covered too.
TEST_F(TextRequests, EveryReportAndPersonalityWordingIsFilled)
{
    // An assertion, not an expectation: without the loaded categories, every check that follows
    // would fail for the same reason.
    ASSERT_TRUE(load(source_data_folder()));
    player->batting_totals.hr = 21;
    player->batting_totals.avg = 0.287;
    player->pitching_totals.era = 3.12;
    player->pitching_totals.k = 150;
    use({{player, TEXT_ARGUMENT_PLAYER}, {coach, TEXT_ARGUMENT_COACH}});
    int wordings = 0;
    auto check_range = [&](const TEXT_CATEGORY_ID_RANGE &range) {
        for (int32_t id = range.first; id <= range.last; ++id) {
            const TEXT_CATEGORY *found = engine.find_category(id);
            if (!found) {
                ADD_FAILURE() << "no category " << id;
                // A missing category is recorded as a failure and the loop goes on, so one run
                // reports all the gaps. Both ends of a range are included.
                continue;
            }
            for (int32_t i = 0; i < found->object_count(); ++i) {
                const std::string original = found->object(i)->get_text();
                // render() fills its own copy, so the text in the category keeps its tokens.
                const std::string filled = render(original.c_str());
                ++wordings;
                EXPECT_EQ(filled.find("[%"), std::string::npos) << filled;
                // Looking for "[%" alone is not enough, because an unknown token is replaced by
                // its own name without brackets. That name must therefore not appear in the
                // result.
                for (const std::string &name : token_names(original))
                    EXPECT_EQ(filled.find(name), std::string::npos) << name << " in " << filled;
            }
        }
    };
    for (const auto &range : SCOUTING_SUMMARY_CATEGORIES)
        check_range(range);
    for (const auto &range : SCOUTING_TOOL_CATEGORIES)
        check_range(range);
    for (const auto &range : SCOUTING_SPEED_DEFENSE_CATEGORIES)
        check_range(range);
    for (const auto &range : PERSONALITY_CATEGORIES)
        check_range(range);
    // Guards against an empty pass: if the ranges or categories held no texts, the checks above
    // would not run at all.
    EXPECT_GT(wordings, 300);
}

}  // namespace
