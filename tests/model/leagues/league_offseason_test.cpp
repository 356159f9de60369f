// league_offseason_test.cpp - the offseason start imports a historical
// league's financial settings around the closing of its books only when it
// keeps books and imports them every year.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/links/setup.h"
#include "support/loaded_league.h"

namespace {

// Records which import passes an offseason start asks for, and compares them with the league's two
// financial flags. The link's callback is a lambda without captures, so it has no state of its own
// and appends to the static vector returned here. The fixture clears that vector, installs the
// link and builds a one-team league; the test then sets the flags, runs the offseason pass and
// reads the vector back.
std::vector<int> &import_passes()
{
    static std::vector<int> passes;
    return passes;
}

class LeagueOffseason : public LoadedLeagueFixture {
protected:
    LeagueOffseason()
    {
        import_passes().clear();
        const SETUP_HISTORICAL_FINANCIALS_LINK recording = {
            [](LEAGUE *, int pass) { import_passes().push_back(pass); }};
        install_setup_historical_financials_link(&recording);
        loaded.world->current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(2026), CALENDAR_DAY(5));
        league = add_league();
        league->season_year = 2026;
        add_sub_league(league, "A", "A", {"East"});
        add_team(league, 0, 0, "Home");
    }
    ~LeagueOffseason() override { install_setup_historical_financials_link(nullptr); }

    LEAGUE *league = nullptr;
};

TEST_F(LeagueOffseason, FinancialSettingsAreImportedBeforeAndAfterTheBooksClose)
{
    struct CASE {
        uint8_t financials, yearly;
        std::vector<int> passes;
    } const cases[] = {
        {1, 1, {0, 1}},
        {0, 1, {}},
        {1, 0, {}},
    };
    for (const CASE &test : cases) {
        // The league and the vector are shared by the cases and the callback only appends, so
        // without this the passes of the first case would show up in the second.
        import_passes().clear();
        league->rules_financials = test.financials;
        league->import_financial_settings_yearly = test.yearly;
        league->run_offseason_pass();
        EXPECT_EQ(import_passes(), test.passes);
    }
}

} // namespace
