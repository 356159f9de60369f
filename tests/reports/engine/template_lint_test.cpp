// template_lint_test.cpp - the shipped templates and their writers agree:
// every token a writer sets is in its template and every token of the
// template is set by a writer; no shipped template holds more tokens than
// a template can, or a token name that is not a plain word.
#include <gtest/gtest.h>

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "box_score_fixture.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "reports/engine/box_score_page.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/schedule_grid_report.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"
#include "support/source_data.h"

namespace {

std::string upper(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

struct SET_BY_WRITERS {
    std::set<std::string> tokens;
    std::set<std::string> image_bases;
};
std::map<std::string, SET_BY_WRITERS> recorded;   // by template file name

void record_token(const TEMPLATES_ENGINE &engine, const char *name, bool image_base)
{
    SET_BY_WRITERS &set = recorded[engine.name().c_str()];
    (image_base ? set.image_bases : set.tokens).insert(upper(name));
}

// A picture token of the base: the base and a size of up to three
// characters, or the base without its "_".
bool is_picture_token(const std::string &token, const std::string &base)
{
    if (token == base.substr(0, base.size() - 1))
        return true;
    return token.compare(0, base.size(), base) == 0 && token.size() > base.size()
           && token.size() <= base.size() + 3 && std::atoi(token.c_str() + base.size()) > 0;
}

// The tokens of a shipped template, upper-cased.
std::set<std::string> template_tokens(const char *name)
{
    TEMPLATES_ENGINE engine;
    EXPECT_TRUE(engine.load_template_file(name)) << name;
    std::set<std::string> tokens;
    for (int i = 0; i < engine.token_count(); ++i)
        tokens.insert(upper(engine.token_name(i)));
    return tokens;
}

// The templates the writers built so far fill, with those writers.
const char *const FILLED_TEMPLATES[] = {
    "head_bits.tpl",
    "page_header_league.tpl",
    "page_header_team.tpl",
    "page_header_team_data1.tpl",
    "page_header_team_data2.tpl",
    "page_footer.tpl",
    "page_bottom_line.tpl",
    "league_schedule_grid_header.tpl",
    "league_schedule_grid_data_header.tpl",
    "league_schedule_grid_row_start.tpl",
    "league_schedule_grid_data_cell_headline.tpl",
    "league_schedule_grid_data_cell_empty.tpl",
    "league_schedule_grid_data_cell_home.tpl",
    "league_schedule_grid_data_cell_away.tpl",
    "league_schedule_grid_data_cell_offday.tpl",
    "league_schedule_grid_row_end.tpl",
    "league_schedule_grid_data_footer.tpl",
    "league_schedule_grid_footer.tpl",
};

// The box score page's templates, with its writer.
const char *const BOX_SCORE_TEMPLATES[] = {
    "boxscores_page.tpl",
    "head_bits.tpl",
    "scoreboard.tpl",
    "scoreboard_column_title.tpl",
    "scoreboard_column_team_name_home.tpl",
    "scoreboard_column_team_name_visitor_leading.tpl",
    "scoreboard_column_value_visitor.tpl",
    "scoreboard_column_value_home.tpl",
    "boxscores_recap.tpl",
    "linescores_batting_header.tpl",
    "linescores_batting_line.tpl",
    "linescores_batting_totals.tpl",
    "linescores_batting_footer.tpl",
    "linescores_summary_title.tpl",
    "linescores_summary_text.tpl",
    "linescores_summary_player.tpl",
    "linescores_summary_caption.tpl",
    "linescores_pitching_header.tpl",
    "linescores_pitching_line.tpl",
    "linescores_pitching_footer.tpl",
    "game_notes_text.tpl",
    "game_notes_playername.tpl",
    "game_notes_caption.tpl",
    "page_footer.tpl",
    "page_bottom_line.tpl",
};

// Each template's tokens against what the writers run set in it.
template <size_t N> void check_filled_templates(const char *const (&names)[N])
{
    for (const char *name : names) {
        SCOPED_TRACE(name);
        const std::set<std::string> tokens = template_tokens(name);
        const SET_BY_WRITERS &set = recorded[name];
        for (const std::string &token : set.tokens)
            EXPECT_TRUE(tokens.count(token)) << token << " is set but not in the template";
        for (const std::string &base : set.image_bases) {
            bool found = false;
            for (const std::string &token : tokens)
                found = found || is_picture_token(token, base);
            EXPECT_TRUE(found) << base << " pictures are set but the template has none";
        }
        for (const std::string &token : tokens) {
            bool is_set = set.tokens.count(token) > 0;
            for (const std::string &base : set.image_bases)
                is_set = is_set || is_picture_token(token, base);
            EXPECT_TRUE(is_set) << token << " is in the template but no writer sets it";
        }
    }
}

class TemplateLintTest : public LeagueFixture {
protected:
    TemplateLintTest()
    {
        EXPECT_TRUE(league.set_up_league_folders());
        report_templates::install_shipped_templates();
        recorded.clear();
        set_template_token_observer(record_token);
    }
    ~TemplateLintTest() override { set_template_token_observer(nullptr); }

    // Every writer once, over a schedule with home, away and free days.
    void run_the_writers()
    {
        for (const auto &[day, home, away] : {std::tuple{1, 1, 2}, {1, 3, 4}, {3, 2, 3}}) {
            auto game = std::make_unique<SCHEDULED_GAME>();
            game->league_id = 1;
            game->home_team = home;
            game->away_team = away;
            game->day = static_cast<uint8_t>(day);
            game->month = 5;
            game->year = league_fixture::SEASON_YEAR;
            league.world->add_scheduled_game(std::move(game));
        }
        write_schedule_grid_report(1);
        TEMPLATES_ENGINE page;
        for (const bool standings : {false, true})
            set_team_page_header_token(&page, standings, "Roster", league.get_team(1), nullptr);
    }

    REPORT_TEMPLATES_SCOPE scope;
};

}   // namespace

TEST_F(TemplateLintTest, WritersAndTheirTemplatesAgreeOnTheirTokens)
{
    run_the_writers();
    check_filled_templates(FILLED_TEMPLATES);
}

TEST_F(TemplateLintTest, EveryShippedTemplateLoadsWithPlainTokenNames)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(source_data_folder() + "/templates"))
        if (entry.path().extension() == ".tpl")
            names.push_back(entry.path().filename().string());
    for (int number = 0; number < BASIC_TEMPLATE_COUNT; ++number)
        EXPECT_NE(std::find(names.begin(), names.end(), basic_template_file_name(number)), names.end())
            << basic_template_file_name(number) << " is not shipped";
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        TEMPLATES_ENGINE engine;
        ASSERT_TRUE(engine.load_template_file(name.c_str()));   // at most 75 tokens
        EXPECT_LE(engine.token_count(), TEMPLATE_TOKEN_LIMIT);
        for (int i = 0; i < engine.token_count(); ++i) {
            const std::string token = engine.token_name(i);
            EXPECT_FALSE(token.empty());
            for (const char c : token)
                EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << "token " << token;
        }
    }
}

namespace {

class BoxScoreTemplateLint : public BoxScoreFixture {
protected:
    BoxScoreTemplateLint()
    {
        recorded.clear();
        set_template_token_observer(record_token);
    }
    ~BoxScoreTemplateLint() override { set_template_token_observer(nullptr); }
};

}   // namespace

TEST_F(BoxScoreTemplateLint, TheBoxScoreWriterAndItsTemplatesAgreeOnTheirTokens)
{
    pitcher(VISITOR, "Vic", "Arm");
    pitcher(HOME, "Hal", "Arm");
    made->player_of_the_game = &batter(HOME, 0, "Hud", "Bat");
    made->recap_title.set("Subject");
    made->recap_text.set("Text");
    set_score(3, 1);   // the leading visitor and the trailing home side
    // The other two name templates, the other way round.
    for (const char *name : {"scoreboard_column_team_name_home_leading.tpl", "scoreboard_column_team_name_visitor.tpl"})
        EXPECT_EQ(template_tokens(name), std::set<std::string>{"TEAM_NAME"}) << name;
    ASSERT_TRUE(write_boxscores(page_name().c_str(), *database.box_scores_folder, made.get()));
    check_filled_templates(BOX_SCORE_TEMPLATES);
}

