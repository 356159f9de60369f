// team_file_test.cpp - single-team files: a remote copy's decisions reach
// the host whole and once; a file of another day, team or organization, or
// a damaged one, changes nothing; who left the organization is released.
#include "model/teams/team_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "model/links/ai.h"
#include "model/people/coach_contract.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "support/buffered_txt_lines.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/memory_device.h"
#include "support/team_file_league.h"
#include "support/test_home.h"

namespace {

// Build, games and team id take four bytes each, which leaves five for the date: 4 + 5 + 4 + 4 =
// 17. The team id therefore starts at 13, the offset used by the tests below.
constexpr size_t HEAD_BYTES = 17;   // build, date, games, team id
constexpr const char *FOLDER_PATH = "$SAVEDGAMES/Online.lg/import_export";

// The block of one team without the file's head or lists. Its size gives the offsets inside a
// file, and its content allows a byte-for-byte comparison of the two copies. It works on the
// current database, so call use() for the team's side first.
std::vector<uint8_t> block_bytes(TEAM *team)
{
    MESSAGE device;
    EXPECT_TRUE(team->put_to_team_file(&device));
    return std::vector<uint8_t>(device.bytes(), device.bytes() + device.size());
}

void team_file_put_int32_at(std::vector<uint8_t> *bytes, size_t offset, int32_t value)
{
    // Copied bytewise because fields such as the team id at offset 13 are not aligned. The caller
    // must make sure that four bytes exist at the offset.
    std::memcpy(bytes->data() + offset, &value, 4);
}

int32_t team_file_int32_at(const std::vector<uint8_t> &bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

// Two copies of one league: the remote manager's and the host's, sharing
// one "import_export" folder.
class TeamFile : public TestHomeFixture {
protected:
    TeamFile()
    {
        install_empty_txt_file_cache();
        // Both databases point at the same folder, so a file exported by one copy lies where the
        // other looks for it.
        for (DATABASE *database : {&remote_database, &host_database}) {
            database->import_export_folder = std::make_unique<FOLDER>();
            EXPECT_TRUE(database->import_export_folder->set_path(FOLDER_PATH, true));
        }
        // Both leagues are built by the same function, so an id taken from one side names the same
        // person or team on the other. Several tests depend on that.
        build_team_file_league(remote_database, &remote);
        build_team_file_league(host_database, &host);
        // His id is written at the end of the file, and the host checks it against the team's
        // manager.
        remote_database.active_human_manager = remote.human;   // the file's maker
    }
    ~TeamFile() override
    {
        // The databases are members and go away after this body has run. Clearing the pointer
        // first keeps the global from naming a destroyed database.
        app_state.database = nullptr;
        app_state.txt_file_cache.reset();
    }

    // The model code works on whichever database app_state names, so a test has to switch sides
    // before it touches the other copy.
    void use(DATABASE &database) { app_state.database = &database; }
    void check_draft_day(int32_t event_type);

    // Exports as the remote copy and leaves the host as the current database. Call
    // use(remote_database) again before changing the remote league any further.
    std::vector<uint8_t> exported()
    {
        use(remote_database);
        EXPECT_TRUE(remote.top->export_team_file());
        use(host_database);
        return file_bytes(path(remote.top->get_team_file_name().c_str()));
    }
    // The host imports these bytes as the team's file.
    int16_t import_bytes(const std::vector<uint8_t> &bytes)
    {
        // Goes through a real file under the name the host expects, so the import runs as it would
        // for a file that was sent in. The result is TEAM_FILE_IMPORTED or the code of the
        // refusal.
        use(host_database);
        write_file_bytes(path(host.top->get_team_file_name().c_str()), bytes);
        return host.top->import_team_file();
    }
    std::string path(const char *name) const { return host_database.import_export_folder->native_path(name); }
    std::vector<std::string> folder_names() const
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(path("")))
            names.push_back(entry.path().filename().string());
        return names;
    }

    DATABASE remote_database{"Online.lg"};
    DATABASE host_database{"Online.lg"};
    TEAM_FILE_LEAGUE remote;
    TEAM_FILE_LEAGUE host;
};

TEST_F(TeamFile, TheRemoteDecisionsReachTheHostOnce)
{
    use(remote_database);
    // One change of each kind the file has to carry: a lineup, a strategy value, a price, a field
    // of the affiliate and a transaction text.
    remote.top->lineups[0][0].player_id = remote.top_players[2]->player_id;
    remote.top->player_strategy[3][4] = 77;
    remote.top->finances.ticket_price = 31.5;
    remote.farm->team_focus = 2;
    remote.top->add_transaction_line("Signed Orsk.", true, true);
    // Throws away what the remote copy buffered for its own files, so that the lines taken after
    // the import are the host's alone.
    take_buffered_txt_lines();
    const std::vector<uint8_t> bytes = exported();

    ASSERT_EQ(import_bytes(bytes), TEAM_FILE_IMPORTED);
    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    int team_lines = 0;
    for (const BUFFERED_TXT_LINE &line : lines)
        if (line.text == "Signed Orsk." && line.owner_id == host.top->team_id)
            ++team_lines;
    EXPECT_EQ(team_lines, 2);   // the major and the all-transactions file
    EXPECT_TRUE(host.top->day_transactions_text.is_empty());
    // The block written again is the remote one, but for the texts the host
    // has now filed.
    use(remote_database);
    // The host empties these texts when it files them. The remote side must do the same, or the
    // blocks would differ in the texts alone.
    for (VOND_STRING *text : {&remote.top->day_transactions_text, &remote.top->day_all_transactions_text,
                              &remote.top->day_league_all_transactions_text,
                              &remote.top->day_league_transactions_text})
        text->clear();
    const std::vector<uint8_t> remote_block = block_bytes(remote.top);
    const std::vector<uint8_t> remote_farm = block_bytes(remote.farm);
    use(host_database);
    EXPECT_EQ(block_bytes(host.top), remote_block);
    EXPECT_EQ(block_bytes(host.farm), remote_farm);


    // A second import the same day files no text again.
    ASSERT_EQ(host.top->import_team_file(), TEAM_FILE_IMPORTED);
    EXPECT_TRUE(take_buffered_txt_lines().empty());

    // Setting 2 keeps the imported file under a new name with a date and time stamp. The plain
    // name is then gone, which is why the next import finds nothing to read.
    app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 2);
    handle_imported_team_file(*host.top);
    const std::vector<std::string> names = folder_names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(team_1\.kvrn\.imported_20\d{6}_\d{6})"))) << names[0];
    EXPECT_EQ(host.top->import_team_file(), TEAM_FILE_UNREADABLE);

    exported();
    // Setting 1 deletes the file. The one name left in the folder is the renamed file from before.
    app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 1);
    handle_imported_team_file(*host.top);
    EXPECT_EQ(folder_names().size(), 1u);
    // The setting lives in the global configuration, so it is put back for the tests that follow.
    app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 0);
}

TEST_F(TeamFile, AFileOfAnotherDayTeamOrOrganizationChangesNothing)
{
    const std::vector<uint8_t> valid = exported();
    use(remote_database);
    // Behind the head and the top team's block come four bytes for the number of affiliates and
    // four for the first affiliate's id, then its block. The number of players follows and after
    // it the first player's id. Both ids thus sit 4 bytes past the offsets computed here.
    const size_t affiliates_at = HEAD_BYTES + block_bytes(remote.top).size();
    const size_t players_at = affiliates_at + 8 + block_bytes(remote.farm).size();
    ASSERT_GE(valid.size(), players_at + 8);   // the forgeries write up to the first player
    use(host_database);
    struct CASE {
        const char *name;
        // A case may change the file or the host's own league, whichever is the simpler way to
        // make the two disagree.
        void (*forge)(std::vector<uint8_t> *bytes, TEAM_FILE_LEAGUE &host, size_t affiliates_at, size_t players_at);
        int16_t code;
    };
    const CASE cases[] = {
        {"build number",
         [](std::vector<uint8_t> *b, TEAM_FILE_LEAGUE &, size_t, size_t) { team_file_put_int32_at(b, 0, 55); },
         TEAM_FILE_WRONG_BUILD},
        {"game date",
         [](std::vector<uint8_t> *, TEAM_FILE_LEAGUE &h, size_t, size_t) {
             // Moves the host to another day while the file keeps its date.
             h.database->world->current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2025), CALENDAR_DAY(2));
         },
         TEAM_FILE_WRONG_DATE},
        {"games played", [](std::vector<uint8_t> *, TEAM_FILE_LEAGUE &h, size_t, size_t) { h.top->g = 13; },
         TEAM_FILE_WRONG_GAMES},
        {"team id",
         [](std::vector<uint8_t> *b, TEAM_FILE_LEAGUE &, size_t, size_t) { team_file_put_int32_at(b, 13, 2); },
         TEAM_FILE_WRONG_TEAM},
        {"record count one high",
         [](std::vector<uint8_t> *b, TEAM_FILE_LEAGUE &, size_t, size_t) {
             // The last eight bytes are the record count and the maker's id. Being off by one in
             // either direction must be noticed.
             team_file_put_int32_at(b, b->size() - 8, team_file_int32_at(*b, b->size() - 8) + 1);
         },
         TEAM_FILE_BAD_RECORD_COUNT},
        {"record count one low",
         [](std::vector<uint8_t> *b, TEAM_FILE_LEAGUE &, size_t, size_t) {
             team_file_put_int32_at(b, b->size() - 8, team_file_int32_at(*b, b->size() - 8) - 1);
         },
         TEAM_FILE_BAD_RECORD_COUNT},
        {"made by another manager",
         [](std::vector<uint8_t> *b, TEAM_FILE_LEAGUE &h, size_t, size_t) {
             // The host knows this manager, but he does not run this team, so existing is not
             // enough.
             team_file_put_int32_at(b, b->size() - 4, h.other_human->player_id);
         },
         TEAM_FILE_FOREIGN_SENDER},
        {"made by nobody",
         [](std::vector<uint8_t> *b, TEAM_FILE_LEAGUE &, size_t, size_t) { b->resize(b->size() - 4); },
         TEAM_FILE_FOREIGN_SENDER},
        {"affiliate of no organization",
         [](std::vector<uint8_t> *b, TEAM_FILE_LEAGUE &h, size_t at, size_t) {
             team_file_put_int32_at(b, at + 4, h.rival->team_id);
         },
         TEAM_FILE_FOREIGN_AFFILIATE},
        {"player of another organization",
         [](std::vector<uint8_t> *b, TEAM_FILE_LEAGUE &h, size_t, size_t at) {
             team_file_put_int32_at(b, at + 4, h.rival_player->player_id);
         },
         TEAM_FILE_FOREIGN_PLAYER},
        {"player the host does not know",
         [](std::vector<uint8_t> *b, TEAM_FILE_LEAGUE &, size_t, size_t at) {
             team_file_put_int32_at(b, at + 4, 4000);
         },
         TEAM_FILE_UNKNOWN_PLAYER},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<uint8_t> bytes = valid;
        // Two of the cases change the host itself. Its date and games are saved here and restored
        // below, or the cases after them would be refused for the wrong reason.
        const CALENDAR_DATE today = host_database.world->current_date;
        const int16_t games = host.top->g;
        test.forge(&bytes, host, affiliates_at, players_at);
        // Taken after the forging, so that a change the case makes to the host is not mistaken for
        // one made by the import.
        const std::vector<uint8_t> before = team_file_league_state(host_database);
        EXPECT_EQ(import_bytes(bytes), test.code);
        EXPECT_EQ(team_file_league_state(host_database), before);
        host_database.world->current_date = today;
        host.top->g = games;
    }
    // Another hour of the same day is the same day.
    host_database.world->current_date.hour = 22;
    // The untouched file is accepted afterwards, so the refusals came from the forged values and
    // left nothing in the way.
    EXPECT_EQ(import_bytes(valid), TEAM_FILE_IMPORTED);
}

TEST_F(TeamFile, ARemoteCopyCannotReachPastItsOrganization)
{
    struct CASE {
        const char *name;
        int32_t *field;
        int32_t forged;
        int16_t code;
    };
    // The forged value is set in the remote league before the export, so the file is well formed
    // with a correct count. What has to stop it is the check of who belongs to the organization.
    const CASE cases[] = {
        {"another team's player on a roster list", &remote.top->roster_40_man[5], remote.rival_player->player_id,
         TEAM_FILE_FOREIGN_ROSTER_ID},
        {"another team's coach in a staff slot", &remote.farm->bench_coach, remote.rival_manager->player_id,
         TEAM_FILE_FOREIGN_ROSTER_ID},
        {"another manager's id", &remote.top->human_id, remote.other_human->player_id, TEAM_FILE_FOREIGN_MANAGER},
        {"a manager the host does not know", &remote.top->human_id, 40, TEAM_FILE_UNKNOWN_MANAGER},
        {"a player handed to another team", &remote.top_players[0]->team_id, remote.rival->team_id,
         TEAM_FILE_FOREIGN_PLAYER},
        {"a coach handed to another organization", &remote.scout->organization_id, remote.rival->team_id,
         TEAM_FILE_FOREIGN_COACH},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        const int32_t kept = *test.field;
        *test.field = test.forged;
        // The field is restored right after the export, so each case starts from an honest remote
        // league.
        const std::vector<uint8_t> bytes = exported();
        *test.field = kept;
        const std::vector<uint8_t> before = team_file_league_state(host_database);
        EXPECT_EQ(import_bytes(bytes), test.code);
        EXPECT_EQ(team_file_league_state(host_database), before);
    }
}

// Today's offer, coach offer and report of the top team, each forged in
// the file to belong to the rival organization.
TEST_F(TeamFile, ARecordOfAnotherOrganizationIsRefused)
{
    use(remote_database);
    const CALENDAR_DATE today = remote_database.world->current_date;
    // The records are honest ones: the top team may make an offer to a rival's player or coach and
    // may scout him. What must not pass is a record that claims to come from the rival.
    auto offer = std::make_unique<CONTRACT_OFFER>();
    offer->contract_team_id = remote.top->team_id;
    offer->player_id = remote.rival_player->player_id;
    offer->submitted = 1;
    offer->offer_date = today;
    // Raw pointers are kept before the ownership moves on, because the case table edits these
    // records in place.
    CONTRACT_OFFER *contract = offer.get();
    remote_database.add_contract_offer(std::move(offer));
    auto job = std::make_unique<COACH_CONTRACT>();
    job->offering_team_id = remote.top->team_id;
    job->coach_id = remote.rival_manager->player_id;
    job->offer_date = today;
    COACH_CONTRACT *coach_offer = job.get();
    remote.rival_manager->offers.push_back(std::move(job));
    auto set = std::make_unique<SCOUTING_SET>();
    set->coach_id = remote.manager->player_id;
    auto scouted = std::make_unique<SCOUTING_REPORT>();
    scouted->scout_id = remote.manager->player_id;
    scouted->player_id = remote.rival_player->player_id;
    scouted->scouting_date = today;
    SCOUTING_REPORT *report = scouted.get();
    set->reports.add(std::move(scouted));
    remote_database.scouting_sets.add(std::move(set));
    const std::vector<uint8_t> valid = exported();

    struct CASE {
        const char *name;
        DATA_DEVICE_CLIENT *record;
        int32_t *field;
        int32_t forged;
        int16_t code;
    };
    const CASE cases[] = {
        {"offer", contract, &contract->contract_team_id, remote.rival->team_id, TEAM_FILE_FOREIGN_OFFER},
        {"coach offer", coach_offer, &coach_offer->offering_team_id, remote.rival->team_id,
         TEAM_FILE_FOREIGN_COACH_OFFER},
        {"scouting report", report, &report->scout_id, remote.rival_manager->player_id, TEAM_FILE_FOREIGN_REPORT},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        use(remote_database);
        // Saves the record as it is and once more with the forged field, then finds the first byte
        // sequence in the file and overwrites it with the second. A changed id keeps its size, so
        // nothing behind it moves and the record count still holds.
        const std::vector<uint8_t> original = saved_bytes(*test.record);
        const int32_t kept = *test.field;
        *test.field = test.forged;
        const std::vector<uint8_t> forged = saved_bytes(*test.record);
        *test.field = kept;
        std::vector<uint8_t> bytes = valid;
        const auto at = std::search(bytes.begin(), bytes.end(), original.begin(), original.end());
        // If the record were not in the file, the case would prove nothing, so the test stops
        // here.
        ASSERT_NE(at, bytes.end());
        std::copy(forged.begin(), forged.end(), at);
        use(host_database);
        const std::vector<uint8_t> before = team_file_league_state(host_database);
        EXPECT_EQ(import_bytes(bytes), test.code);
        EXPECT_EQ(team_file_league_state(host_database), before);
    }
    // The unforged file goes in, and one offer each shows that the refused attempts had added
    // none.
    EXPECT_EQ(import_bytes(valid), TEAM_FILE_IMPORTED);
    EXPECT_EQ(host.rival_manager->offers.size(), 1u);
    EXPECT_EQ(host.rival_player->offers.size(), 1u);
}

TEST_F(TeamFile, EveryTruncationIsRefusedAndChangesNothing)
{
    use(remote_database);
    // With an offer and a draft entry in the file, the cuts fall inside those sections too and not
    // just inside the teams and players.
    auto offer = std::make_unique<CONTRACT_OFFER>();
    offer->contract_team_id = remote.top->team_id;
    offer->player_id = remote.rival_player->player_id;
    offer->submitted = 1;
    offer->offer_date = remote_database.world->current_date;
    remote_database.add_contract_offer(std::move(offer));
    remote.top->set_draft_list_player(remote.rival_player->player_id, 1, 1, 1);
    const std::vector<uint8_t> bytes = exported();
    const std::vector<uint8_t> before = team_file_league_state(host_database);
    // Tries every length from 0 to one byte short of the whole, straight from memory and without a
    // file.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MESSAGE part(bytes.data(), static_cast<int32_t>(cut));
        const int16_t code = import_team_file_bytes(*host.top, part);
        ASSERT_NE(code, TEAM_FILE_IMPORTED) << "cut at " << cut;
        // These codes belong to the stage that applies the data. A cut file must be refused while
        // it is still being checked, since a failure during the applying could leave the host half
        // changed.
        ASSERT_FALSE(code == TEAM_FILE_BAD_AFFILIATE_APPLY || code == TEAM_FILE_BAD_PLAYER_APPLY
                     || code == TEAM_FILE_BAD_COACH_APPLY || code == TEAM_FILE_BAD_MANAGER_APPLY)
            << "cut at " << cut;
    }
    // One comparison after all the cuts is enough: a change made by any of them would still be
    // there.
    EXPECT_EQ(team_file_league_state(host_database), before);
    MESSAGE whole(bytes.data(), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(import_team_file_bytes(*host.top, whole), TEAM_FILE_IMPORTED);
    EXPECT_EQ(host.top->draft_lists.count(), 1);
    ASSERT_EQ(host.rival_player->offers.size(), 1u);
}

TEST_F(TeamFile, AnEmptyTeamWritesItsBlockAndNineZeros)
{
    use(remote_database);
    auto team = std::make_unique<TEAM>("Empty", "EM", "Nobody");
    TEAM *empty = team.get();
    remote_database.add_team(std::move(team));
    ASSERT_TRUE(empty->export_team_file());
    const std::vector<uint8_t> bytes = file_bytes(path(empty->get_team_file_name().c_str()));
    const size_t block = block_bytes(empty).size();
    // Head, block, nine counters, the record count and the maker's id: 17 + block + 36 + 4 + 4
    // bytes.
    ASSERT_EQ(bytes.size(), HEAD_BYTES + block + 9 * 4 + 4 + 4);
    EXPECT_EQ(team_file_int32_at(bytes, 0), TEAM_FILE_BUILD_NUMBER);
    EXPECT_EQ(team_file_int32_at(bytes, 13), empty->team_id);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(team_file_int32_at(bytes, HEAD_BYTES + block + i * 4), 0) << "field " << i;
    // The team's own block counts as one record, so the count is 1 even with all nine counters at
    // 0.
    EXPECT_EQ(team_file_int32_at(bytes, bytes.size() - 8), 1);
    EXPECT_EQ(team_file_int32_at(bytes, bytes.size() - 4), remote.human->player_id);   // the maker
}

TEST_F(TeamFile, AnOfferOfTheSameTeamTakesTheNewTerms)
{
    // Both copies start out with the same offer, known to the database and to the player. The
    // import must then recognize it and not add a second one.
    for (TEAM_FILE_LEAGUE *side : {&remote, &host}) {
        use(*side->database);
        auto offer = std::make_unique<CONTRACT_OFFER>();
        offer->contract_team_id = side->top->team_id;
        offer->player_id = side->rival_player->player_id;
        offer->submitted = 1;
        offer->salary[0] = 500000;
        offer->offer_date = side->database->world->current_date;
        CONTRACT_OFFER *held = offer.get();
        side->database->add_contract_offer(std::move(offer));
        side->rival_player->offers.push_back(held);
    }
    // The host keeps its own id for the offer and takes over just the terms, here the salary going
    // from 500000 to 900000.
    const int32_t slot_id = host_database.contract_offers.get(0)->offer_id;
    remote_database.contract_offers.get(0)->salary[0] = 900000;
    ASSERT_EQ(import_bytes(exported()), TEAM_FILE_IMPORTED);
    ASSERT_EQ(host.rival_player->offers.size(), 1u);
    EXPECT_EQ(host.rival_player->offers[0]->salary[0], 900000);
    EXPECT_EQ(host.rival_player->offers[0]->offer_id, slot_id);
    EXPECT_EQ(host_database.contract_offers.count(), 1);
}

TEST_F(TeamFile, WhoLeftTheOrganizationIsReleasedWithoutTexts)
{
    use(remote_database);
    const int32_t released = remote.farm_players[1]->player_id;
    // The file does not say who was released. The host finds out by comparing: a player or coach
    // it still has in the organization but the file no longer lists must go.
    remote.farm->remove_player(released);
    remote.farm->scouts0 = 0;
    const std::vector<uint8_t> bytes = exported();
    // Drops the lines the remote copy wrote for its own release, which would otherwise fail the
    // search below.
    take_buffered_txt_lines();
    ASSERT_EQ(import_bytes(bytes), TEAM_FILE_IMPORTED);
    PLAYER *player = host_database.get_player(released);
    EXPECT_EQ(player->team_id, 0);
    EXPECT_EQ(player->organization_id, 0);
    EXPECT_EQ(host.scout->team_id, 0);
    EXPECT_EQ(host.farm->scouts0, 0);
    for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
        if (line.file_type == 4 || line.file_type == 5 || line.file_type == 9 || line.file_type == 10) {
            EXPECT_EQ(line.text.find("Released"), std::string::npos) << line.text;
        }
    EXPECT_TRUE(host.farm->day_all_transactions_text.is_empty());
}

// A First-Year (2) or Rule 5 (4) Draft today of the team's league.
void TeamFile::check_draft_day(int32_t event_type)
{
    // The draft event is added to the host after the export, so it is the host's own calendar that
    // decides. On such a day a player missing from the file is not released as in the test above,
    // but moves to the lowest affiliate.
    use(remote_database);
    PLAYER *leaving = remote.top_players[1];
    remote.top->remove_player(leaving->player_id);
    const std::vector<uint8_t> bytes = exported();
    host_database.world->add_league_event(host_database.world->current_date, event_type, host.top->league_id,
                                          "Draft");
    ASSERT_EQ(import_bytes(bytes), TEAM_FILE_IMPORTED);
    PLAYER *player = host_database.get_player(leaving->player_id);
    EXPECT_EQ(player->team_id, host.farm->team_id);
    // The team id alone would not do: he has to stand on the farm's roster as well, or the two
    // records would disagree.
    bool on_farm = false;
    for (int32_t id : host.farm->roster)
        on_farm = on_farm || id == player->player_id;
    EXPECT_TRUE(on_farm);
}

TEST_F(TeamFile, OnAFirstYearDraftDayALeavingPlayerGoesToTheBottomAffiliate) { check_draft_day(2); }

TEST_F(TeamFile, OnARule5DraftDayALeavingPlayerGoesToTheBottomAffiliate) { check_draft_day(4); }

TEST_F(TeamFile, AFailedExportKeepsTheEarlierFile)
{
    use(remote_database);
    const std::string name = path(remote.top->get_team_file_name().c_str());
    std::vector<uint8_t> before;
    // The first function writes a good file at price 10, keeps its bytes and then changes the
    // price to 20, so a partly rewritten file would differ. The second is the export that meets
    // the fault, and the third checks what it left.
    check_each_file_fault(
        [&] {
            remote.top->finances.ticket_price = 10;
            EXPECT_TRUE(remote.top->export_team_file());
            before = file_bytes(name);
            remote.top->finances.ticket_price = 20;
        },
        [&] { return remote.top->export_team_file(); },
        [&](bool ok, const FILE_FAULT &fault) {
            SCOPED_TRACE(describe_file_fault(fault));
            // An export may still succeed in spite of the fault, and then the file rightly holds
            // the new price. The old bytes are required after a failure only.
            if (!ok) {
                EXPECT_EQ(file_bytes(name), before);
            }
            // The temporary file must be gone whether the export worked or not.
            EXPECT_FALSE(path_exists(name + ".partial"));
        });
}

TEST(TeamFileMessages, EachCodeHasItsText)
{
    // The texts are compared exactly, down to the space at the end of the one for 141. Code 7 has
    // no text of its own and falls back to the same words as code 1.
    const std::pair<int32_t, const char *> cases[] = {
        {0, ""},
        {1, "Unknown error"},
        {2, "Wrong game date"},
        {5, "Wrong build number"},
        {112, "Could not load minor team data"},
        {141, "Couldn't load human manager "},
        {160, "Could not read scouting report dummy"},
        {183, "Couldn't find contract offer's player id in db"},
        {999, "Checksum does not match"},
        {7, "Unknown error"},
    };
    for (const auto &[code, text] : cases) {
        SCOPED_TRACE(code);
        const VOND_STRING message = get_team_file_import_message(code);
        // The message for code 0 is empty, and c_str() may give null for an empty text, which
        // EXPECT_STREQ would not treat as equal to "".
        EXPECT_STREQ(message.c_str() ? message.c_str() : "", text);
    }
}

}   // namespace
