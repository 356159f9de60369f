// league_file_test.cpp - a league with every list, table and draft filled
// survives a save byte for byte; damaged and newer records fail cleanly.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/calendar_dates.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

std::unique_ptr<SUB_LEAGUE> filled_sub_league(int32_t id)
{
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    sub_league->sub_league_id = id;
    sub_league->name.set(id == 0 ? "Eastern League" : "Western League");
    sub_league->abbr.set(id == 0 ? "EL" : "WL");
    sub_league->designated_hitter = 1;
    for (int32_t d = 0; d < 2; ++d) {
        auto division = std::make_unique<DIVISION>();
        division->division_id = d;
        division->name.set(d == 0 ? "North" : "South");
        for (int32_t t = 0; t < 3; ++t)
            division->add_team_id(1 + id * 6 + d * 3 + t);
        sub_league->divisions.add(std::move(division));
    }
    return sub_league;
}

void fill_draft(DRAFT &draft, int32_t seed)
{
    draft.name.set("draft");
    draft.current_round = 2;
    draft.rounds = 5;
    draft.current_pick = 3;
    draft.started = 1;
    draft.draft_mode = DRAFT_MODE_SERPENTINE;
    draft.in_supplemental_round = 1;
    draft.supplemental_pick = 2;
    draft.association_id = 1;
    draft.reserved_table_1_cell(7, 299) = seed;
    draft.reserved_table_2_cell(198, 9) = seed + 1;
    for (int32_t i = 1; i <= 3; ++i) {
        draft.picks.add(std::make_unique<DRAFT_PICK>(DRAFT_PICK{1, i, 10 + i, static_cast<uint8_t>(i == 2)}));
        draft.supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(DRAFT_SUPPLEMENTAL_PICK{20 + i, i}));
        draft.traded_picks.add(
            std::make_unique<DRAFT_TRADED_PICK>(DRAFT_TRADED_PICK{i, i + 1, static_cast<int16_t>(i), 1, 0}));
        draft.compensation_picks.add(std::make_unique<DRAFT_PICK>(DRAFT_PICK{2, i + 1, 30 + i, 1}));
    }
}

// Every list holds entries, every table a marked cell, so a field that left
// its place in the stream shows in the bytes.
std::unique_ptr<LEAGUE> filled_league()
{
    auto league = std::make_unique<LEAGUE>();
    LEAGUE &l = *league;
    l.league_id = 3;
    l.name.set("Test League");
    l.abbr.set("TL");
    l.season_year = 2014;
    l.league_state = LEAGUE_STATE_REGULAR_SEASON;
    l.rules_minimum_salary = 480000;
    l.rules_amateur_draft_rounds = 40;
    l.draft_generate_rounds = 40;
    l.salary_step = 10000;
    l.league_totals_ab = 5000;
    l.league_totals_bb = 400;
    l.league_totals_hp = 50;
    l.league_totals_pa = 5450;
    l.avg_rating_overall = 55;
    l.best_of[45] = 9;
    l.round_names[49].set("Final");
    l.playoff_qualifiers[1][50][49] = 4;
    l.playoff_pairing(511, 9, 1).empty_slot = 1;
    l.playoff_pairing(3, 2, 0).value = -7;
    l.custom_playoffs = 1;
    l.evolution_values[28] = 99;
    l.position_range_modifiers[9] = 1.25;
    l.hidden_random_values[4] = 1234;
    l.association_id = 1;
    l.fed_league_id = 4;
    l.hof_disabled = 1;
    l.start_date = make_date(2014, 4, 1);
    l.draft_date = make_date(2014, 6, 5);
    // Dates are set throughout: a date without a day reads back as the 1st.
    l.allstar_date = make_date(2014, 7, 15);
    l.trade_deadline_date = make_date(2014, 7, 31);
    l.preferred_start_date = make_date(2014, 4, 2);
    l.league_batting_stats[12].ab = 77;
    l.league_batting_stats[12].pa = 80;   // a line without one takes ab + bb + ...
    l.league_fielding_stats[9].po = 3;
    l.historical_import_path.set("/stats");
    for (int32_t i = 0; i < 2; ++i) {
        l.sub_leagues.add(filled_sub_league(i));
        auto value = std::make_unique<LEAGUE_VALUE>();
        value->position = static_cast<uint8_t>(i + 1);
        value->value = 100 + i;
        l.league_values.add(std::move(value));
        auto potential = std::make_unique<LEAGUE_VALUE>();
        potential->value = 200 + i;
        l.league_potential_values.add(std::move(potential));
        auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
        fixture->team_id0 = 1 + i;
        fixture->team_id1 = 7 + i;
        fixture->best_of = 7;
        l.playoff_fixtures.add(std::move(fixture));
        auto accomplishment = std::make_unique<LEAGUE_ACCOMPLISHMENT>();
        accomplishment->player_id = 40 + i;
        accomplishment->values[4] = 5;
        accomplishment->date = make_date(2013, 5, 1);
        l.accomplishments.add(std::move(accomplishment));
        auto history = std::make_unique<LEAGUE_HISTORY>(l);
        history->year = 2012 + i;
        l.histories.add(std::move(history));
        auto note = std::make_unique<LEAGUE_NOTE>();
        note->description.set("A note");
        note->note_flag_b = 1;
        note->date = make_date(2013, 5, 2);
        l.league_notes.add(std::move(note));
        auto trans = std::make_unique<LEAGUE_TRANS>();
        trans->player_id = 50 + i;
        trans->text.set("signed");
        trans->date = make_date(2013, 5, 3, 12, 30);
        l.transactions.add(std::move(trans));
        auto historical = std::make_unique<LEAGUE_HISTORICAL_TRANSACTION>();
        historical->player_ref.set("ruthba01");
        historical->date = make_date(1927, 5, 4);
        l.historical_transactions.add(std::move(historical));
        auto lineup = std::make_unique<LEAGUE_HISTORICAL_LINEUP>();
        lineup->first_lineup[8].player_ref.set("gehrilo01");
        lineup->first_lineup[8].position = 3;
        lineup->date = make_date(1927, 5, 5);
        l.historical_lineups.add(std::move(lineup));
    }
    auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
    entry->player_id = 60;
    entry->value = 12;
    entry->date = make_date(2013, 9, 1);
    l.career_record_book.get_list(21)->add(std::move(entry));
    auto game_record = std::make_unique<RECORD_BOOK_ENTRY>();
    game_record->player_id = 61;
    game_record->value = 6;
    game_record->date = make_date(2013, 8, 1);
    l.record_books[1].get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_PLAYOFF)->add(std::move(game_record));
    fill_draft(l.first_year_player_draft, 1);
    fill_draft(l.inaugural_draft, 2);
    l.inaugural_draft.draft_type = DRAFT_TYPE_INAUGURAL;
    l.rule_5_draft.current_round = 1;
    l.rule_5_draft.pick_made_this_round = 1;
    l.rule_5_draft.association_id = 1;
    l.rule_5_draft.picks.add(std::make_unique<RULE5_DRAFT_PICK>(RULE5_DRAFT_PICK{1, 1, 5}));
    l.rule_5_draft.reserved_table_2[DRAFT_TABLE_ROWS * DRAFT_TABLE_2_COLUMNS - 1] = 8;
    return league;
}

} // namespace

TEST(LeagueFile, RoundTripIsByteIdentical)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    std::unique_ptr<LEAGUE> league = filled_league();
    const std::vector<uint8_t> bytes = saved_bytes(*league);
    ASSERT_FALSE(bytes.empty());
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "byte-swapped" : "little-endian");
        const std::vector<uint8_t> written = saved_bytes(*league, swapped);
        LEAGUE copy;
        ASSERT_TRUE(load_from_bytes(copy, written, swapped));
        const std::vector<uint8_t> again = saved_bytes(copy, swapped);
        ASSERT_EQ(again.size(), written.size());
        size_t first_difference = 0;
        while (first_difference < written.size() && again[first_difference] == written[first_difference])
            ++first_difference;
        EXPECT_EQ(first_difference, written.size());
        EXPECT_EQ(copy.sub_league_count(), 2);
        EXPECT_EQ(copy.get_division(1, 1)->get_team_id(2), 12);
        EXPECT_EQ(copy.first_year_player_draft.compensation_picks.count(), 3);
        EXPECT_EQ(copy.first_year_player_draft.reserved_table_2_cell(198, 9), 2);
        EXPECT_EQ(copy.rule_5_draft.reserved_table_2[DRAFT_TABLE_ROWS * DRAFT_TABLE_2_COLUMNS - 1], 8);
        // A table read back all zeros keeps no cells; one with a cell set keeps them.
        EXPECT_EQ(copy.rule_5_draft.reserved_table_1.data(), nullptr);
        EXPECT_NE(copy.first_year_player_draft.reserved_table_1.data(), nullptr);
        EXPECT_EQ(copy.playoff_pairing(3, 2, 0).value, -7);
        EXPECT_EQ(copy.career_record_book.get_list(21)->count(), 1);
        EXPECT_EQ(copy.record_books[1].get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_PLAYOFF)->count(), 1);
        EXPECT_EQ(copy.hidden_random_values[4], 1234);
        EXPECT_EQ(copy.fed_league_id, 4);
    }
}

// The fields the form does not hold come back as the reader makes them.
TEST(LeagueFile, ReadBackDiffersOnlyInUnstoredFields)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    std::unique_ptr<LEAGUE> league = filled_league();
    league->best_of[47] = 3;
    league->league_totals_pa = 1;
    league->first_year_player_draft.last_drafted_player_id = 77;
    league->first_year_player_draft.reserved_table_2_cell(199, 0) = 5;
    league->inaugural_draft.draft_type = DRAFT_TYPE_EXPANSION;
    league->inaugural_draft.finished = 1;   // an expansion draft held: inaugural again
    LEAGUE copy;
    ASSERT_TRUE(load_from_bytes(copy, saved_bytes(*league)));
    EXPECT_EQ(copy.best_of[47], 7);
    EXPECT_EQ(copy.best_of[45], 9);
    EXPECT_EQ(copy.league_totals_pa, 5450);
    EXPECT_EQ(copy.first_year_player_draft.last_drafted_player_id, 0);
    EXPECT_EQ(copy.first_year_player_draft.reserved_table_2_cell(199, 0), 0);
    EXPECT_EQ(copy.inaugural_draft.draft_type, DRAFT_TYPE_INAUGURAL);
    EXPECT_EQ(copy.first_year_player_draft.league_id, 3);
    EXPECT_EQ(copy.rule_5_draft.league_id, 3);
    EXPECT_EQ(copy.career_record_book.league_id, 3);
    EXPECT_EQ(copy.record_books[1].league_id, 3);

    // One still to be held keeps its kind.
    league->inaugural_draft.finished = 0;
    LEAGUE pending;
    ASSERT_TRUE(load_from_bytes(pending, saved_bytes(*league)));
    EXPECT_EQ(pending.inaugural_draft.draft_type, DRAFT_TYPE_EXPANSION);
}

TEST(LeagueFile, EveryTruncationFails)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    std::unique_ptr<LEAGUE> league = filled_league();
    const std::vector<uint8_t> bytes = saved_bytes(*league);
    // Every cut in the small fields at both ends, and a stride through the
    // large tables between them.
    std::vector<size_t> cuts;
    for (size_t cut = 0; cut < bytes.size(); cut += (cut < 1500 || cut + 1500 > bytes.size()) ? 1 : 2003)
        cuts.push_back(cut);
    for (size_t cut : cuts) {
        MEMORY_DEVICE device(bytes.data(), cut);
        LEAGUE copy;
        ASSERT_FALSE(copy.get_from_data_device(&device)) << "cut at " << cut;
    }
}

TEST(LeagueFile, NewerVersionIsRefused)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::LEAGUE, current_record_version(RECORD_KIND::LEAGUE));
    std::unique_ptr<LEAGUE> league = filled_league();
    const std::vector<uint8_t> bytes = saved_bytes(*league);
    set_record_version(RECORD_KIND::LEAGUE, current_record_version(RECORD_KIND::LEAGUE) + 1);
    LEAGUE copy;
    EXPECT_FALSE(load_from_bytes(copy, bytes));
}

TEST(LeagueFile, HugeListCountFailsBeforeAllocating)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    LEAGUE league;
    std::vector<uint8_t> bytes = saved_bytes(league);
    // The first byte that one more value changes is the list's count.
    league.league_values.add(std::make_unique<LEAGUE_VALUE>());
    const std::vector<uint8_t> with_value = saved_bytes(league);
    size_t at = 0;
    while (at < bytes.size() && bytes[at] == with_value[at])
        ++at;
    ASSERT_LT(at + 4, bytes.size());
    bytes[at] = 0xff;
    bytes[at + 1] = 0xff;
    bytes[at + 2] = 0xff;
    bytes[at + 3] = 0x7f;
    LEAGUE copy;
    EXPECT_FALSE(load_from_bytes(copy, bytes));
    EXPECT_EQ(copy.league_values.count(), 0);
}
