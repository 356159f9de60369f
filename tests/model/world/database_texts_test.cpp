// database_texts_test.cpp - texts by id from their rings, money texts both
// ways, the main league and season year, deleting a league, report images
// and the almanac list.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/export.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"

namespace {

// Gives each test a database with an empty world dated 1 May 2019, installed as the loaded one.
// Nothing here calls the folder set-up, so the database's folder members stay unset until a test
// fills them.
class DatabaseTexts : public TestHomeFixture {
protected:
    DatabaseTexts()
    {
        // The world gets a pointer back to its database, so the database must outlive it. It does,
        // as its owner.
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2019), CALENDAR_DAY(1));
        app_state.database = &database;
    }
    ~DatabaseTexts() override
    {
        // This body runs before the database member is destroyed, so app_state never points at a
        // dead object. The league id is reset because one test changes it.
        app_state.database = nullptr;
        app_state.current_league_id = 0;
    }

    // Sets the overall rating directly, without computing averages. The world's list owns the
    // league, and the pointer returned is only for looking at or changing it.
    LEAGUE *add_league(int32_t id, uint8_t level, int32_t rating, int32_t year = 2019)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->league_level = level;
        league->avg_rating_overall = rating;
        league->season_year = year;
        league->name.set(("League " + std::to_string(id)).c_str());
        return place_league(database, std::move(league));
    }
    // Takes the owner as a parameter so that leagues can also be added to a database that is not
    // the loaded one. The raw pointer is taken before the move empties the unique_ptr.
    static LEAGUE *place_league(DATABASE &owner, std::unique_ptr<LEAGUE> league)
    {
        league->world = owner.world.get();
        LEAGUE *added = league.get();
        owner.world->leagues.add(std::move(league));
        return added;
    }
    // The database hands out the ids in order of adding, starting at 1. The tests rely on this
    // when they ask for team 1 or 2.
    TEAM *add_team(const char *name, const char *nickname, int32_t league_id)
    {
        auto team = std::make_unique<TEAM>(name, "ABC", nickname);
        team->league_id = league_id;
        TEAM *added = team.get();
        database.add_team(std::move(team));
        return added;
    }

    DATABASE database{"Texts.lg"};
};

TEST_F(DatabaseTexts, MoneyTexts)
{
    // The amount is multiplied by the world's coefficient and rounded: 100 at 1.5 gives "$150", 1
    // at 0.5 gives "$1". The minus stands after the dollar sign. 2147483647 at 2.0 gives
    // 4,294,967,294, so the product must not be held in 32 bits.
    struct CASE {
        int32_t amount;
        double coefficient;
        const char *text;
    };
    const CASE cases[] = {
        {-1234, 1.0, "$-1,234"}, {100, 1.5, "$150"}, {1, 0.5, "$1"}, {1234567, 1.0, "$1,234,567"},
        {0, 1.0, "$0"}, {999, 1.0, "$999"}, {-1000, 1.0, "$-1,000"}, {2147483647, 2.0, "$4,294,967,294"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        database.world->financial_coefficient = c.coefficient;
        EXPECT_STREQ(database.format_money(c.amount).c_str(), c.text);
    }
    struct DECIMAL_CASE {
        double amount;
        const char *text;
    };
    // The loop above leaves the coefficient at 2.0, so it is set back. Rounding to cents comes
    // before grouping: 999.999 becomes 1,000.00 and gains a comma. An amount too long to print,
    // such as 1e120, gives "#ERROR".
    database.world->financial_coefficient = 1.0;
    for (const DECIMAL_CASE &c : {DECIMAL_CASE{999.999, "$1,000.00"}, DECIMAL_CASE{1234.5, "$1,234.50"},
                                  DECIMAL_CASE{-0.5, "$-0.50"}, DECIMAL_CASE{12.0, "$12.00"},
                                  DECIMAL_CASE{1e120, "#ERROR"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(database.format_money_decimal(c.amount).c_str(), c.text);
    }

    struct PARSE_CASE {
        const char *text;
        double coefficient;
        int32_t amount;
        double decimal;
    };
    // Parsing divides by the coefficient, the reverse of formatting: "$300" at 2.0 gives 150. A
    // coefficient of zero or below is ignored. The whole-number form drops the point, so "1.5"
    // gives 15, while the decimal form gives 1.5. "$5" at 4.0 is 1.25, cut to 1. A null text gives
    // 0.
    const PARSE_CASE parses[] = {
        {"$1,234", 1.0, 1234, 1234.0}, {"1.5", 1.0, 15, 1.5},          {"", 1.0, 0, 0.0},
        {nullptr, 1.0, 0, 0.0},        {"$300", 2.0, 150, 150.0},       {"$300", 0.0, 300, 300.0},
        {"$300", -2.0, 300, 300.0},    {",5", 1.0, 0, 0.0},             {"$5", 4.0, 1, 1.25},
    };
    for (const PARSE_CASE &c : parses) {
        SCOPED_TRACE(c.text ? c.text : "(none)");
        database.world->financial_coefficient = c.coefficient;
        EXPECT_EQ(database.parse_money(c.text), c.amount);
        EXPECT_DOUBLE_EQ(database.parse_money_decimal(c.text), c.decimal);
    }
}

TEST_F(DatabaseTexts, GettersGiveTheirDefaultsAndUseARingOfThree)
{
    add_league(1, LEAGUE_LEVEL_MAJOR, 50);
    add_team("Boston", "Sox", 1);
    add_team("Hartford", "", 1);
    // Addresses are kept on purpose, to show which slot of the ring each call returns. Other
    // callers must copy a text they need beyond two further calls of the getter.
    const VOND_STRING *first = &database.get_team_name(1, false);
    const VOND_STRING *second = &database.get_team_name(1, true);
    const VOND_STRING *third = &database.get_team_name(2, true);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);
    EXPECT_STREQ(first->c_str(), "Boston");
    EXPECT_STREQ(second->c_str(), "Boston Sox");
    EXPECT_STREQ(third->c_str(), "Hartford");   // no nickname: the name alone
    EXPECT_EQ(&database.get_team_name(9, false), first);   // the fourth call reuses the first
    // The old reference now shows the answer for team 9, which doesn't exist, instead of "Boston".
    EXPECT_STREQ(first->c_str(), " ");

    EXPECT_STREQ(database.get_league_name(1).c_str(), "League 1");
    // The default for an unknown id differs by getter: a single space for names and league
    // abbreviations, "-" for team abbreviations.
    EXPECT_STREQ(database.get_league_name(0).c_str(), " ");
    EXPECT_STREQ(database.get_league_abbr(7).c_str(), " ");
    EXPECT_STREQ(database.get_team_abbr(1).c_str(), "ABC");
    EXPECT_STREQ(database.get_team_abbr(5).c_str(), "-");
    // A team without a nickname answers with its name here.
    EXPECT_STREQ(database.get_team_nickname(2).c_str(), "Hartford");
    EXPECT_STREQ(database.get_team_nickname(5).c_str(), "");
    EXPECT_STREQ(database.get_team_name_with_nickname(database.get_team(1)).c_str(), "Boston Sox");
    EXPECT_STREQ(database.get_team_name_with_nickname(nullptr).c_str(), " ");
    EXPECT_STREQ(database.get_team_name_in_year(5, 2001).c_str(), "-");
    // The team has no history for 2001, so its present abbreviation is given. The unknown team in
    // the line above gets "-".
    EXPECT_STREQ(database.get_team_abbr_in_year(1, 2001).c_str(), "ABC");
    EXPECT_STREQ(database.get_player_name(3, false).c_str(), " ");
    EXPECT_EQ(database.get_team_league_id(1), 1);
    EXPECT_EQ(database.get_team_league_id(8), 0);
}

// The leagues are added and switched off step by step, so each check isolates one rule of the
// choice: level, rating, ties and inactive leagues.
TEST_F(DatabaseTexts, MainLeagueAndSeasonYear)
{
    EXPECT_EQ(database.get_main_league(), nullptr);
    EXPECT_EQ(database.get_league_year(3), 2019);   // the world's year
    LEAGUE *minor = add_league(1, LEAGUE_LEVEL_TRIPLE_A, 40, 2001);
    EXPECT_EQ(database.get_main_league(), minor);   // no major league: any level
    LEAGUE *major = add_league(2, LEAGUE_LEVEL_MAJOR, 30, 2002);
    LEAGUE *tied = add_league(3, LEAGUE_LEVEL_MAJOR, 30, 2003);
    // A rating below 0 is never chosen. This league matters at the end, when it is the only active
    // one left and the answer is still null.
    add_league(4, LEAGUE_LEVEL_MAJOR, -5, 2004);
    EXPECT_EQ(database.get_main_league(), tied);   // a later league wins a tie
    tied->league_inactive = 1;
    EXPECT_EQ(database.get_main_league(), major);
    EXPECT_EQ(database.get_league_year(1), 2001);
    // League 9 doesn't exist, so the year comes from the main league, by now league 2 with 2002.
    EXPECT_EQ(database.get_league_year(9), 2002);
    EXPECT_EQ(database.get_league_level(1), LEAGUE_LEVEL_TRIPLE_A);
    EXPECT_EQ(database.get_league_level(9), 0);
    major->league_inactive = 1;
    minor->league_inactive = 1;
    EXPECT_EQ(database.get_main_league(), nullptr);   // only deleted leagues, and one below 0
    // With no main league to ask, an unknown id falls back on the current league's year, 2001,
    // even though that league is inactive.
    app_state.current_league_id = 1;
    EXPECT_EQ(database.get_league_year(9), 2001);
}

// A held answer is the walk's, and a league's averages computed again while
// it is held (in an inner hold too) find it again.
TEST_F(DatabaseTexts, AHeldMainLeagueFollowsTheAveragesComputed)
{
    LEAGUE *first = add_league(1, LEAGUE_LEVEL_MAJOR, 30);
    LEAGUE *second = add_league(2, LEAGUE_LEVEL_MAJOR, 20);
    // Gives all seven ratings one value, so the overall comes out as that value. It goes through
    // compute_average_ratings because that call renews a held answer, which setting the overall
    // directly would not show.
    const auto rate_all = [](LEAGUE *league, int32_t rating) {
        league->avg_rating_contact = league->avg_rating_gap = league->avg_rating_power = rating;
        league->avg_rating_eye = league->avg_rating_stuff = league->avg_rating_movement = rating;
        league->avg_rating_control = rating;
        league->compute_average_ratings();   // no players: the overall of the seven as set
    };
    {
        // The hold lasts until the end of this block, and the answer is kept between calls while
        // it lives.
        const DATABASE::MAIN_LEAGUE_HELD held(database);
        EXPECT_EQ(database.get_main_league(), first);
        rate_all(second, 70);
        EXPECT_EQ(second->avg_rating_overall, 70);
        EXPECT_EQ(database.get_main_league(), second);
        {
            // Renewing inside an inner hold must reach the outer one as well: after this block
            // ends, the answer is still the league raised to 80.
            const DATABASE::MAIN_LEAGUE_HELD inner(database);
            rate_all(first, 80);
            EXPECT_EQ(database.get_main_league(), first);
        }
        EXPECT_EQ(database.get_main_league(), first);
        // A falling rating counts too: the held league drops from 80 to 10, so the other one, at
        // 70, takes over.
        rate_all(first, 10);
        EXPECT_EQ(database.get_main_league(), second);
    }
    second->league_inactive = 1;   // let go, the leagues are walked again
    EXPECT_EQ(database.get_main_league(), first);
}

// A hold on a database other than the loaded one is renewed by its own
// leagues' averages, and the loaded one's hold keeps its answer.
TEST_F(DatabaseTexts, AHeldMainLeagueOfAnotherDatabaseFollowsItsOwnLeagues)
{
    // This league and one in the other database share id 1, so an answer mixed up between the two
    // would show as the wrong pointer.
    LEAGUE *loaded_major = add_league(1, LEAGUE_LEVEL_MAJOR, 30);
    DATABASE other("Other.lg");
    other.world = std::make_unique<WORLD>(&other);
    const auto other_league = [&](int32_t id, int32_t rating) {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->avg_rating_overall = rating;
        return place_league(other, std::move(league));
    };
    LEAGUE *strong = other_league(1, 50);
    LEAGUE *weak = other_league(2, 40);
    // Both holds are declared after the databases, so they are let go before either database is
    // destroyed.
    const DATABASE::MAIN_LEAGUE_HELD loaded_held(database);
    const DATABASE::MAIN_LEAGUE_HELD other_held(other);
    EXPECT_EQ(other.get_main_league(), strong);
    // Raised from 40 to 90, the weaker league passes the one at 50. Only the hold on its own
    // database may change.
    weak->avg_rating_contact = weak->avg_rating_gap = weak->avg_rating_power = 90;
    weak->avg_rating_eye = weak->avg_rating_stuff = weak->avg_rating_movement = 90;
    weak->avg_rating_control = 90;
    weak->compute_average_ratings();   // no players: the overall of the seven as set
    EXPECT_EQ(other.get_main_league(), weak);
    EXPECT_EQ(database.get_main_league(), loaded_major);
}

TEST_F(DatabaseTexts, ScheduledAndLastPlayedGames)
{
    EXPECT_EQ(database.get_scheduled_game(1), nullptr);
    struct GAME {
        int32_t home, away;
        int day, month;
        uint8_t played, deleted;
    };
    // For team 1 the second game is the answer: the first is earlier, the third is deleted and the
    // fourth is not played. The fifth has neither team 1 nor team 3 in it.
    for (const GAME &g : {GAME{1, 2, 30, 4, 1, 0}, GAME{2, 1, 3, 5, 1, 0}, GAME{1, 3, 9, 5, 1, 1},
                          GAME{3, 1, 10, 5, 0, 0}, GAME{4, 5, 12, 5, 1, 0}}) {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->home_team = g.home;
        game->away_team = g.away;
        game->day = static_cast<uint8_t>(g.day);
        game->month = static_cast<uint8_t>(g.month);
        game->year = 2019;
        game->played = g.played;
        game->deleted = g.deleted;
        database.world->schedule.add(std::move(game));
    }
    // Game ids count from 1 while the list counts from 0, so id 2 is entry 1. Id 6 lies just past
    // the five games.
    EXPECT_EQ(database.get_scheduled_game(2), database.world->schedule.get(1));
    EXPECT_EQ(database.get_scheduled_game(6), nullptr);
    // The game on 3 May is found although the world's date is 1 May, so the played flag decides
    // and not the date. Team 1 is the away side there, so both sides are searched.
    EXPECT_EQ(database.get_last_played_game(1), database.world->schedule.get(1));
    // Team 3 has two games, one deleted and one not played, so neither counts.
    EXPECT_EQ(database.get_last_played_game(3), nullptr);
}

// League 2 hangs below league 1 through its parent and feeder ids, its team and a player. This
// shows that deleting league 1 cuts those ties without deleting league 2 itself.
TEST_F(DatabaseTexts, DeletingALeagueDetachesEverythingOfIt)
{
    add_league(1, LEAGUE_LEVEL_MAJOR, 50);
    LEAGUE *child = add_league(2, LEAGUE_LEVEL_TRIPLE_A, 40);
    child->parent_league_id = 1;
    child->fed_league_id = 1;
    TEAM *major = add_team("Boston", "Sox", 1);
    TEAM *affiliate = add_team("Pawtucket", "Red Sox", 2);
    affiliate->parent_team_id = major->team_id;
    major->affiliate_team_ids[0] = affiliate->team_id;
    auto player = std::make_unique<PLAYER>();
    player->league_id = 1;
    player->team_id = 1;
    player->organization_id = 1;
    database.add_player(std::move(player));
    // This player belongs to the affiliate's team but to the major team's organization, so he must
    // survive the delete with a new organization.
    auto prospect = std::make_unique<PLAYER>();
    prospect->league_id = 2;
    prospect->team_id = 2;
    prospect->organization_id = 1;
    prospect->last_league_id = 1;
    database.add_player(std::move(prospect));
    affiliate->roster.set(0, 2);
    auto coach = std::make_unique<COACH>();
    coach->league_id = 1;
    coach->team_id = 1;
    coach->organization_id = 1;
    database.add_coach(std::move(coach));
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = 1;
    database.world->schedule.add(std::move(game));
    // Looks the league up once so that it is cached. Without this, the check after the delete
    // could not catch a stale pointer.
    EXPECT_EQ(database.world->get_league(1)->league_id, 1);   // now cached

    // With true the league leaves the list, so no pointer to league 1 was kept above and none is
    // used below.
    database.delete_league(1, true);
    EXPECT_EQ(database.world->leagues.count(), 1);
    EXPECT_EQ(database.world->get_league(1), nullptr);   // the league cache was emptied
    EXPECT_EQ(database.world->schedule.get(0)->deleted, 1);
    const PLAYER *released = database.get_player(1);
    EXPECT_EQ(released->team_id, 0);
    EXPECT_EQ(released->organization_id, 0);
    EXPECT_EQ(released->free_agent, 1);
    // With its parent gone the affiliate becomes its own organization, so the player's
    // organization changes from team 1 to team 2.
    EXPECT_EQ(database.get_player(2)->organization_id, affiliate->team_id);
    EXPECT_EQ(database.get_player(2)->last_league_id, 0);
    EXPECT_EQ(database.get_coach(1)->free_agent, 1);
    // Teams are only marked as deleted and stay in memory, so the pointers taken earlier can still
    // be read.
    EXPECT_EQ(major->deleted, 1);
    EXPECT_EQ(affiliate->deleted, 0);
    EXPECT_EQ(affiliate->parent_team_id, 0);
    EXPECT_EQ(child->parent_league_id, 0);
    EXPECT_EQ(child->fed_league_id, 0);

    // With false the league object remains, so reading child afterwards is valid. Its team is
    // marked as deleted all the same.
    database.delete_league(2, false);
    ASSERT_EQ(database.world->leagues.count(), 1);
    EXPECT_EQ(child->league_inactive, 1);   // kept in the list, marked deleted
    EXPECT_EQ(affiliate->deleted, 1);
}

TEST_F(DatabaseTexts, ReportImagesAndAlmanacList)
{
    static int styles_installed = 0;
    // A static counter, because the lambda in the link captures nothing. It is set back to 0 here
    // so that a repeated run of the test starts afresh.
    styles_installed = 0;
    const EXPORT_STYLES_LINK link = {[](DATABASE *) {
        ++styles_installed;
        return true;
    }};
    install_export_styles_link(&link);
    database.refresh_report_images();   // no images folder: nothing
    EXPECT_EQ(styles_installed, 0);
    FOLDER templates("$MYCUSTDATA/templates/images", true);
    write_file_text(templates.native_path("logo.png"), "new");
    // A subfolder among the templates, to show that only files are copied.
    FOLDER below("$MYCUSTDATA/templates/images/below", true);
    database.images_folder = std::make_unique<FOLDER>("$SAVEDGAMES/Texts.lg/html/images", true);
    // An older file of the same name is already there, so the check for "new" proves that a
    // refresh overwrites.
    write_file_text(database.images_folder->native_path("logo.png"), "old");
    database.refresh_report_images();
    reset_export_styles_link();
    EXPECT_EQ(styles_installed, 1);
    EXPECT_EQ(file_text(database.images_folder->native_path("logo.png")), "new");
    EXPECT_FALSE(path_exists(database.images_folder->native_path("below")));

    // The league has no news folder yet, so there is nothing to list and the call fails.
    EXPECT_FALSE(database.load_almanac_list());
    for (const char *name : {"Almanac_2019", "almanac_2018", "other"})
        FOLDER(("$SAVEDGAMES/Texts.lg/news/" + std::string(name)).c_str(), true);
    // The name begins like an almanac but belongs to a file, so it must not be listed.
    write_file_text(FOLDER("$SAVEDGAMES/Texts.lg/news").native_path("almanac_file"), "not a folder");
    ASSERT_TRUE(database.load_almanac_list());
    // Only the two almanac folders count. The start of the name is matched whatever its case, and
    // the names come out in lower case and sorted, with 2018 before 2019 although it was made
    // later.
    ASSERT_EQ(database.almanac_files.count(), 2);
    EXPECT_STREQ(database.almanac_files.get(0)->c_str(), "almanac_2018");
    EXPECT_STREQ(database.almanac_files.get(1)->c_str(), "almanac_2019");
    database.clear_almanac_list();
    EXPECT_EQ(database.almanac_files.count(), 0);
}

}  // namespace

namespace {

// The saved game's line: the main league's name, ", " and the world's date
// as month/day/year; without a main league only ", " and the date.
TEST_F(DatabaseTexts, GameDescriptionIsTheMainLeagueAndTheDate)
{
    // The same string is used for all three calls, so each one has to replace the old text and not
    // add to it.
    VOND_STRING text;
    database.get_game_description(&text);
    // Month and day are padded to two digits, so 1 May 2019 reads 05/01/2019.
    EXPECT_STREQ(text.c_str(), ", 05/01/2019");
    add_league(1, LEAGUE_LEVEL_MAJOR, 30);
    database.get_game_description(&text);
    EXPECT_STREQ(text.c_str(), "League 1, 05/01/2019");
    // Without a world there is neither a league nor a date to read, and the call must cope with
    // that.
    database.world.reset();
    database.get_game_description(&text);
    EXPECT_STREQ(text.c_str(), "");
}

}   // namespace
