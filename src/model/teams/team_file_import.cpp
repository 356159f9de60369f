// team_file_import.cpp - the host's import of a single-team file: a check
// pass over scratch records, then the apply pass and the reconciliation of
// who left the organization.
#include "model/teams/team.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/app_state.h"
#include "model/links/ai.h"
#include "model/links/news_waivers.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team_file.h"
#include "model/teams/team_file_kept_fields.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/message.h"
#include "utilities/news_markup.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

// The file is read whole into memory first and both passes run over those
// bytes, so the apply pass reads exactly what the check pass accepted. Every
// count is checked against the bytes left before anything is made. The check
// pass changes nothing: it refuses anything the file says about people or
// teams outside the organization as the host knows it.

namespace {

constexpr int FILE_IMPORT_TEAM_FILE_NATIVE_ORDER = 0;
constexpr int32_t OFFER_KIND_BEST_KEPT = 8;
constexpr int32_t FILE_IMPORT_EVENT_FIRST_YEAR_DRAFT = 2;
constexpr int32_t EVENT_RULE5_DRAFT = 4;
// The league numbers are passed to write_text_lines() with a league id as owner and the team
// numbers with a team id, so number and owner have to change together.
constexpr int32_t LEAGUE_TRANSACTIONS_FILE = 4;
constexpr int32_t LEAGUE_ALL_TRANSACTIONS_FILE = 5;
constexpr int32_t TEAM_TRANSACTIONS_FILE = 9;
constexpr int32_t TEAM_ALL_TRANSACTIONS_FILE = 10;
// The least bytes an entry of each list can take, for the count checks.
constexpr int32_t MIN_ENTRY_BYTES = 4;

enum class PASS { CHECK, APPLY };

// Returns false when the file can't be opened, reports a negative size or gives fewer bytes than
// its size. The caller's message is set only after a full read. A file of size zero counts as
// read, and the import then stops at the missing build number.
bool file_import_read_whole_file(const FOLDER &folder, const char *name, MESSAGE *bytes)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, FILE_IMPORT_TEAM_FILE_NATIVE_ORDER);
    if (!file)
        return false;
    const int32_t size = file->size();
    // A negative size becomes 0 here, because cast straight to size_t it would ask for a huge
    // buffer. The next line then rejects it.
    std::vector<uint8_t> data(static_cast<size_t>(size > 0 ? size : 0));
    const bool read = size >= 0 && (size == 0 || file->read_exact(data.data(), size));
    file->close();
    if (!read)
        return false;
    bytes->set_bytes(data.data(), size);
    return true;
}

// Today's lines of one text, each added to the news file of its kind.
void write_text_lines(const VOND_STRING &text, int32_t file_type, int32_t owner_id, const CALENDAR_DATE *date)
{
    if (!app_state.txt_file_cache || !text.c_str())
        return;
    const char *line = text.c_str();
    while (*line) {
        const char *end = line;
        while (*end && *end != '\n')
            ++end;
        // Blank lines are skipped, so "a\n\nb" adds two lines, not three.
        if (end > line) {
            const std::string line_text(line, end);
            app_state.txt_file_cache->add_line_to_txt_file(line_text.c_str(), file_type, owner_id, date);
        }
        // Steps past the newline but stays on the terminator, so the outer loop ends instead of
        // reading beyond the text.
        line = *end ? end + 1 : end;
    }
}

// A day text as the host's own moves write it: words with anchors to the
// league's pages. Anything else a remote copy put there (a tag, a script)
// is kept as the words it is, so no page, news file or copy of the league
// shows it as markup.
void keep_day_text_as_text(VOND_STRING *text)
{
    if (text->is_empty())
        return;
    std::string kept;
    const char *line = text->c_str();
    while (*line) {
        const char *end = line;
        while (*end && *end != '\n')
            ++end;
        // The escaping works on one line at a time, so the newlines that write_text_lines() later
        // splits on stay outside it.
        kept += escape_html_keeping_links(std::string(line, end).c_str());
        // A newline is put back only where one stood, so a last line without one stays that way
        // and the text keeps its number of lines.
        if (*end)
            kept += '\n';
        line = *end ? end + 1 : end;
    }
    text->set(kept.c_str());
}

// read_team_block() calls this for the team and for each affiliate block it applies, before
// anything here copies those texts to a news file.
void keep_day_texts_as_text(TEAM &team)
{
    for (VOND_STRING *text : {&team.day_transactions_text, &team.day_all_transactions_text,
                              &team.day_league_all_transactions_text, &team.day_league_transactions_text})
        keep_day_text_as_text(text);
}

// One object serves a whole import: construct it, run the check pass, run the apply pass on a zero
// code, then call reconcile(). It has to be the same object throughout, because the snapshots
// taken at construction are what reconcile() compares with. It holds references, so the team,
// database and bytes must outlive it.
class TEAM_FILE_IMPORT {
public:
    // Collects who belongs to the organization before a byte of the file is read. These sets are
    // not refilled later, so the apply pass tests ids against the membership from before the
    // import, even after it has overwritten the roster lists.
    TEAM_FILE_IMPORT(TEAM &team, DATABASE &database, MESSAGE &bytes, std::vector<std::string> *kept_changes)
        : team(team), database(database), bytes(bytes), kept_changes(kept_changes)
    {
        team.get_organization_roster();
        for (int32_t i = 0; i < team.players.count(); ++i) {
            player_snapshot.push_back(team.players.get_as<PLAYER>(i)->player_id);
            player_ids.insert(player_snapshot.back());
        }
        PTRARRAY staff;
        team.get_organization_staff(&staff);
        for (int32_t i = 0; i < staff.count(); ++i) {
            staff_snapshot.push_back(staff.get_as<COACH>(i)->player_id);
            coach_ids.insert(staff_snapshot.back());
        }
        // The team itself must be in the database, since its lookup is dereferenced further down
        // without a test. Affiliate ids that are not positive or have no team are left out here
        // for the same reason.
        organization_ids.insert(team.team_id);
        for (int32_t id : team.affiliate_team_ids)
            if (id > 0 && database.get_team(id))
                organization_ids.insert(id);
        // Ids the host's own lists hold count as inside, valid or not, so
        // a file that repeats them is not refused.
        for (int32_t id : organization_ids)
            allow_held_ids(*database.get_team(id));
    }

    // Both passes read the sections in this fixed order, which is the order of the file, and the
    // first nonzero code ends the pass. The order also matters for the effects: claims are judged
    // after the player blocks have been applied.
    int16_t run(PASS which)
    {
        pass = which;
        // The check pass leaves the read position at the end of the bytes, so the apply pass must
        // start over, with the failure flag cleared as well.
        bytes.rewind();
        bytes.failed = false;
        records = 0;
        int16_t code = read_head();
        if (code == 0)
            code = read_affiliates();
        if (code == 0)
            code = read_players();
        if (code == 0)
            code = read_coaches();
        if (code == 0)
            code = read_manager();
        if (code == 0)
            code = read_offers();
        if (code == 0)
            code = read_coach_offers();
        if (code == 0)
            code = read_reports();
        if (code == 0)
            code = read_claims();
        if (code == 0)
            code = read_draft_list();
        // The file ends with its own count of records, compared with what this pass counted. A
        // team block, 2 affiliates, 30 players, 5 coaches and a manager block with empty lists
        // after them make 1 + 2 + 30 + 5 + 1 = 39. The list counts themselves are not records. The
        // apply pass stops before these closing numbers.
        if (code == 0 && pass == PASS::CHECK) {
            int32_t stored = 0;
            if (!bytes.get_int32(&stored) || stored != records)
                code = TEAM_FILE_BAD_RECORD_COUNT;
        }
        // Reads the next number after the record count, so it can't move ahead of that check.
        if (code == 0 && pass == PASS::CHECK && !made_by_its_manager())
            code = TEAM_FILE_FOREIGN_SENDER;
        return code;
    }

    void reconcile();

private:
    bool apply() const { return pass == PASS::APPLY; }

    // A copy whose manager gave himself rights there still names himself:
    // the rights that count are the host's.
    bool made_by_its_manager()
    {
        int32_t maker_id = 0;
        if (!bytes.get_int32(&maker_id) || maker_id < 1)
            return false;
        const HUMAN_MANAGER *maker = database.get_human_manager(maker_id);
        // Three makers are accepted: the human manager this team names, a manager whose own record
        // names this team, or a commissioner. An id with no manager in the database is refused.
        return maker && (maker_id == team.human_id || maker->team_id == team.team_id || maker->is_commissioner());
    }

    // A count the bytes left can hold at entry_bytes each.
    bool read_count(int32_t *count, int32_t entry_bytes)
    {
        // The product is taken in 64 bits: a count of 1,000,000,000 at 4 bytes is 4,000,000,000,
        // which would overflow 32 bits. Where entry_bytes is just a minimum, passing here does not
        // prove the entries are complete, so each entry's read is checked as well.
        return bytes.get_int32(count) && *count >= 0 && bytes.can_hold(static_cast<int64_t>(*count) * entry_bytes);
    }

    // Widens the two id sets but not the snapshots. An id found only in a roster list or staff
    // slot is therefore accepted in the file, yet reconcile() won't release or fire that person
    // for being absent.
    void allow_held_ids(const TEAM &held)
    {
        for (const int32_t *list : {held.roster.read(), held.active_roster, held.roster_40_man, held.disabled_list,
                                    held.playoff_roster})
            player_ids.insert(list, list + TEAM_ROSTER_SLOTS);
        // These are the same twelve staff slots that block_stays_inside() tests. A slot added
        // there but not here could make the host's own value look foreign and refuse the file.
        for (int32_t id : {held.head_scout, held.scouts0, held.scouts1, held.scouts2, held.scouts3, held.scouts4,
                           held.manager, held.general_manager, held.pitching_coach, held.hitting_coach,
                           held.bench_coach, held.doctor})
            coach_ids.insert(id);
    }

    // A person the file keeps in the organization: his team one of its
    // teams and his organization this one, or each as the host has it.
    bool stays_in_organization(const PERSON &read, const PERSON &held) const
    {
        // Null when the file gives a team the database does not have. League and team are then
        // acceptable only if they match what the host already holds.
        const TEAM *read_team = database.get_team(read.team_id);
        const bool team_inside = read.team_id == held.team_id || organization_ids.count(read.team_id) > 0;
        const bool organization_inside =
            read.organization_id == held.organization_id || read.organization_id == team.team_id;
        // A move inside the organization may change the league as well. A player going from an
        // affiliate in league 5 to the parent club in league 2 passes with league 2, or with his
        // held league 5, but not with league 9.
        const bool league_inside =
            read.league_id == held.league_id || (read_team && read.league_id == read_team->league_id);
        return team_inside && organization_inside && league_inside;
    }

    // Zero marks an empty slot and passes. Other values, negative ones included, must be in the
    // known set.
    bool ids_inside(const int32_t *ids, int count, const std::unordered_set<int32_t> &known) const
    {
        return std::all_of(ids, ids + count, [&](int32_t id) { return id == 0 || known.count(id) > 0; });
    }

    // The lists and staff slots a team block may name: the organization's.
    bool block_stays_inside(const TEAM &block) const
    {
        // Gathered into an array so the single staff slots can go through the same test as the
        // roster lists.
        const int32_t staff[] = {block.head_scout, block.scouts0,         block.scouts1,        block.scouts2,
                                 block.scouts3,    block.scouts4,         block.manager,        block.general_manager,
                                 block.pitching_coach, block.hitting_coach, block.bench_coach, block.doctor};
        return ids_inside(block.roster, TEAM_ROSTER_SLOTS, player_ids)
            && ids_inside(block.active_roster, TEAM_ROSTER_SLOTS, player_ids)
            && ids_inside(block.roster_40_man, TEAM_ROSTER_SLOTS, player_ids)
            && ids_inside(block.disabled_list, TEAM_ROSTER_SLOTS, player_ids)
            && ids_inside(block.playoff_roster, TEAM_ROSTER_SLOTS, player_ids)
            && ids_inside(staff, static_cast<int>(std::size(staff)), coach_ids);
    }

    // Pass 1 reads a block into a scratch team and checks it; pass 2 reads
    // it into the team itself.
    int16_t read_team_block(TEAM *target, int16_t unreadable, int16_t foreign)
    {
        // The caller supplies both codes, so one reader serves the team's own block and the
        // affiliates'. In the check pass the target is not touched.
        if (!apply()) {
            TEAM scratch;
            if (!scratch.get_from_team_file(&bytes))
                return unreadable;
            if (!block_stays_inside(scratch))
                return foreign;
            ++records;
            return 0;
        }
        const bool read = target->get_from_team_file(&bytes);
        // Runs before the result is looked at, since a read that fails partway may already have
        // left new text in the live team.
        keep_day_texts_as_text(*target);
        return read ? 0 : unreadable;
    }

    // Reads build, date, games and team id in file order, then the team block. The comparisons run
    // in both passes and give the same answer, because the apply pass has changed nothing before
    // it reaches the block.
    int16_t read_head()
    {
        int32_t build = 0;
        CALENDAR_DATE date;
        int16_t games = 0;
        int32_t id = 0;
        if (!bytes.get_int32(&build) || build != TEAM_FILE_BUILD_NUMBER)
            return TEAM_FILE_WRONG_BUILD;
        // Without a world there is no current date to compare, and the file is refused as having
        // the wrong date.
        const CALENDAR_DATE *now = database.world ? &database.world->current_date : nullptr;
        if (!bytes.get_client(&date) || !now || !date.same_day(*now))
            return TEAM_FILE_WRONG_DATE;
        if (!bytes.get_int16(&games) || games != team.g)
            return TEAM_FILE_WRONG_GAMES;
        if (!bytes.get_int32(&id) || id != team.team_id)
            return TEAM_FILE_WRONG_TEAM;
        return read_team_block(&team, TEAM_FILE_BAD_TEAM_BLOCK, TEAM_FILE_FOREIGN_ROSTER_ID);
    }

    int16_t read_affiliates()
    {
        int32_t count = 0;
        if (!read_count(&count, MIN_ENTRY_BYTES))
            return apply() ? TEAM_FILE_BAD_AFFILIATE_APPLY : TEAM_FILE_BAD_AFFILIATE_CHECK;
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = 0;
            // A failed id read and an id without a team both end up as null, so one test covers
            // them.
            TEAM *affiliate = bytes.get_int32(&id) ? database.get_team(id) : nullptr;
            if (!affiliate)
                return apply() ? TEAM_FILE_BAD_AFFILIATE_APPLY : TEAM_FILE_UNKNOWN_AFFILIATE;
            // organization_ids holds the team's own id too, so it is ruled out separately.
            // Otherwise an affiliate entry could overwrite the team block that read_head() has
            // just read.
            if (id == team.team_id || organization_ids.count(id) == 0)
                return TEAM_FILE_FOREIGN_AFFILIATE;
            const int16_t unreadable = apply() ? TEAM_FILE_BAD_AFFILIATE_APPLY : TEAM_FILE_BAD_AFFILIATE_CHECK;
            if (const int16_t code = read_team_block(affiliate, unreadable, TEAM_FILE_FOREIGN_ROSTER_ID))
                return code;
        }
        return 0;
    }

    int16_t read_players()
    {
        int32_t count = 0;
        if (!read_count(&count, MIN_ENTRY_BYTES))
            return apply() ? TEAM_FILE_BAD_PLAYER_APPLY : TEAM_FILE_BAD_PLAYER_CHECK;
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = 0;
            PLAYER *player = bytes.get_int32(&id) ? database.get_player(id) : nullptr;
            if (!player)
                return apply() ? TEAM_FILE_BAD_PLAYER_APPLY : TEAM_FILE_UNKNOWN_PLAYER;
            // Tested after the database lookup, so a player who doesn't exist and one who belongs
            // elsewhere give different codes.
            if (player_ids.count(id) == 0)
                return TEAM_FILE_FOREIGN_PLAYER;
            if (!apply()) {
                // The block goes into a scratch player, leaving the live record as the host's side
                // of the comparison in stays_in_organization().
                PLAYER scratch;
                if (!scratch.get_from_team_file(&bytes))
                    return TEAM_FILE_BAD_PLAYER_CHECK;
                if (!stays_in_organization(scratch, *player))
                    return TEAM_FILE_FOREIGN_PLAYER;
                ++records;
                continue;
            }
            // The claim and the kept fields must be copied before the block is read, because the
            // read overwrites the live player.
            const int32_t kept_claim = player->claimed_team_id;
            const PLAYER_KEPT_FIELDS kept(*player);
            const bool read = player->get_from_team_file(&bytes);
            // The kept fields go back and the waivers are settled even when the read failed, so an
            // error return does not leave the host's values replaced. put_back() is also given the
            // list of changes that ends up in the log.
            kept.put_back(*player, kept_changes);
            settle_waivers(player, kept_claim);
            if (!read)
                return TEAM_FILE_BAD_PLAYER_APPLY;
        }
        return 0;
    }

    // The league's own waiver state outlives what the remote copy believed.
    void settle_waivers(PLAYER *player, int32_t kept_claim)
    {
        // A pull-back takes the player off waivers, clears the claim and day counts, and makes
        // sure he has a place on the 40-man roster. Control then goes on to the tests below with
        // both waiver fields at 0, so a team that had claimed him is still told.
        if (player->pulled_back && player->is_on_waivers) {
            player->is_on_waivers = 0;
            player->claimed_team_id = 0;
            player->days_on_waivers = 0;
            player->days_on_waivers_left = 0;
            player->pull_back_on_claim() = 0;
            if (!team.is_on_40_man_roster(player->player_id))
                team.place_on_40_man_roster(player);
        }
        // With the waiver or a claim still on the record, the host's claim replaces whatever claim
        // came in. If the host had team 14 claiming him and the file says 0, he stays claimed by
        // 14.
        if (player->is_on_waivers || player->claimed_team_id != 0) {
            player->claimed_team_id = kept_claim;
            return;
        }
        // Reached when the player is off waivers with no claim left. If the host had a claim by
        // team 14 and that team has a human manager, it gets the withdrawal message. A kept claim
        // of 0 sends nothing.
        TEAM *claiming = kept_claim > 0 ? database.get_team(kept_claim) : nullptr;
        if (claiming && claiming->human_team)
            news_waivers_link.send_waiver_claim_withdrawn_message(&team, claiming, player);
    }

    int16_t read_coaches()
    {
        int32_t count = 0;
        if (!read_count(&count, MIN_ENTRY_BYTES))
            return apply() ? TEAM_FILE_BAD_COACH_APPLY : TEAM_FILE_BAD_COACH_CHECK;
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = 0;
            COACH *coach = bytes.get_int32(&id) ? database.get_coach(id) : nullptr;
            if (!coach)
                return apply() ? TEAM_FILE_BAD_COACH_APPLY : TEAM_FILE_UNKNOWN_COACH;
            if (coach_ids.count(id) == 0)
                return TEAM_FILE_FOREIGN_COACH;
            if (!apply()) {
                COACH scratch;
                if (!scratch.read_team_file_block(&bytes))
                    return TEAM_FILE_BAD_COACH_CHECK;
                if (!stays_in_organization(scratch, *coach))
                    return TEAM_FILE_FOREIGN_COACH;
                ++records;
            } else {
                // As with players, the kept fields are copied before the live coach is overwritten
                // and put back before a failed read is reported.
                const COACH_KEPT_FIELDS kept(*coach);
                const bool read = coach->read_team_file_block(&bytes);
                kept.put_back(*coach, kept_changes);
                if (!read)
                    return TEAM_FILE_BAD_COACH_APPLY;
            }
        }
        return 0;
    }

    int16_t read_manager()
    {
        int32_t id = 0;
        if (!bytes.get_int32(&id))
            return apply() ? TEAM_FILE_BAD_MANAGER_APPLY : TEAM_FILE_UNKNOWN_MANAGER;
        // An id below 1 means no manager block follows. It is not an error and adds nothing to the
        // record count.
        if (id < 1)
            return 0;
        HUMAN_MANAGER *manager = database.get_human_manager(id);
        if (!apply()) {
            if (!manager)
                return TEAM_FILE_UNKNOWN_MANAGER;
            // This comparison sits in the check pass, where team.human_id is still the host's
            // value. By the apply pass the team block has already been read over the team.
            if (id != team.human_id)
                return TEAM_FILE_FOREIGN_MANAGER;
            HUMAN_MANAGER scratch;
            if (!scratch.read_team_file_block(&bytes))
                return TEAM_FILE_BAD_MANAGER_CHECK;
            ++records;
            return 0;
        }
        return manager && manager->read_team_file_block(&bytes, &database) ? 0 : TEAM_FILE_BAD_MANAGER_APPLY;
    }

    int16_t read_offers()
    {
        int32_t count = 0;
        if (!read_count(&count, CONTRACT_OFFER::STORED_SIZE))
            return apply() ? TEAM_FILE_BAD_OFFER_APPLY : TEAM_FILE_BAD_OFFER_CHECK;
        for (int32_t i = 0; i < count; ++i) {
            // A new object for each entry, because the apply pass hands its ownership on.
            auto offer = std::make_unique<CONTRACT_OFFER>();
            if (!bytes.get_client(offer.get()))
                return apply() ? TEAM_FILE_BAD_OFFER_APPLY : TEAM_FILE_BAD_OFFER_CHECK;
            PLAYER *player = database.get_player(offer->player_id);
            if (!player)
                return apply() ? TEAM_FILE_UNKNOWN_OFFER_PLAYER_APPLY : TEAM_FILE_UNKNOWN_OFFER_PLAYER_CHECK;
            // Only the offering team has to be inside the organization. The player need only
            // exist, so offers to players of other teams are accepted.
            if (organization_ids.count(offer->contract_team_id) == 0)
                return TEAM_FILE_FOREIGN_OFFER;
            if (!apply()) {
                ++records;
                continue;
            }
            file_offer(player, std::move(offer));
        }
        return 0;
    }

    // An offer of the same team to the same player takes the new terms and
    // keeps its own slot.
    static void file_offer(PLAYER *player, std::unique_ptr<CONTRACT_OFFER> offer)
    {
        for (CONTRACT_OFFER *held : player->offers) {
            if (held->contract_team_id != offer->contract_team_id || held->player_id != offer->player_id)
                continue;
            // Copying the terms may overwrite the offer's id, so the slot's own id is saved first
            // and restored after. References such as best_contract_offer_id then still point to
            // this offer.
            const int32_t slot_id = held->offer_id;
            held->copy_from(*offer);
            held->offer_id = slot_id;
            // The kind tested is the one just copied in. If the player's best offer is this slot
            // and its new kind is OFFER_KIND_BEST_KEPT, the best-offer reference is cleared.
            if (held->kind == OFFER_KIND_BEST_KEPT && player->best_contract_offer_id == slot_id)
                player->best_contract_offer_id = 0;
            return;
        }
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The
        // database receives ownership and the player's list holds just the pointer.
        CONTRACT_OFFER *added = offer.get();
        app_state.database->add_contract_offer(std::move(offer));
        if (added->offer_id > 0)
            player->offers.push_back(added);
    }

    int16_t read_coach_offers()
    {
        int32_t count = 0;
        if (!read_count(&count, COACH_CONTRACT::STORED_SIZE))
            return apply() ? TEAM_FILE_BAD_COACH_OFFER_APPLY : TEAM_FILE_BAD_COACH_OFFER_CHECK;
        for (int32_t i = 0; i < count; ++i) {
            auto offer = std::make_unique<COACH_CONTRACT>();
            if (!bytes.get_client(offer.get()))
                return apply() ? TEAM_FILE_BAD_COACH_OFFER_APPLY : TEAM_FILE_BAD_COACH_OFFER_CHECK;
            COACH *coach = database.get_coach(offer->coach_id);
            if (!coach)
                return apply() ? TEAM_FILE_UNKNOWN_OFFER_COACH_APPLY : TEAM_FILE_UNKNOWN_OFFER_COACH_CHECK;
            if (organization_ids.count(offer->offering_team_id) == 0)
                return TEAM_FILE_FOREIGN_COACH_OFFER;
            if (!apply()) {
                ++records;
                continue;
            }
            // Here an earlier offer by the same team to the same coach is removed and the new one
            // appended, rather than updated in place. The erase must come before the push, because
            // the comparison reads the offer that the push moves away.
            std::erase_if(coach->offers, [&](const std::unique_ptr<COACH_CONTRACT> &held) {
                return held->offering_team_id == offer->offering_team_id && held->coach_id == offer->coach_id;
            });
            coach->offers.push_back(std::move(offer));
        }
        return 0;
    }

    int16_t read_reports()
    {
        int32_t count = 0;
        // Reports are bounded by their smallest stored size, so this rules out impossible counts
        // and leaves each report's own read to catch a short one.
        if (!read_count(&count, SCOUTING_REPORT::MIN_STORED_SIZE))
            return apply() ? TEAM_FILE_BAD_REPORT_APPLY : TEAM_FILE_BAD_REPORT_CHECK;
        for (int32_t i = 0; i < count; ++i) {
            auto report = std::make_unique<SCOUTING_REPORT>();
            if (!bytes.get_client(report.get()))
                return apply() ? TEAM_FILE_BAD_REPORT_APPLY : TEAM_FILE_BAD_REPORT_CHECK;
            if (coach_ids.count(report->scout_id) == 0)
                return TEAM_FILE_FOREIGN_REPORT;
            if (!apply()) {
                ++records;
                continue;
            }
            database.add_scouting_report(std::move(report));   // an unfiled one is dropped
        }
        return 0;
    }

    int16_t read_claims()
    {
        int32_t count = 0;
        if (!read_count(&count, MIN_ENTRY_BYTES))
            return TEAM_FILE_UNKNOWN_CLAIM_PLAYER;
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = 0;
            PLAYER *player = bytes.get_int32(&id) ? database.get_player(id) : nullptr;
            if (!player) {
                // The check pass refuses a file whose claims name an unknown player. The apply
                // pass skips such an entry and goes on with the remaining claims.
                if (!apply())
                    return TEAM_FILE_UNKNOWN_CLAIM_PLAYER;
                continue;
            }
            if (!apply()) {
                // Whether the claim can succeed is not tested here, since that depends on the
                // waiver state once the player blocks have been applied.
                ++records;
                continue;
            }
            claim(player);
        }
        return 0;
    }

    void claim(PLAYER *player)
    {
        bool valid = false;
        if (!player->is_on_waivers)
            valid = false;
        else if (player->claimed_team_id != 0)
            valid = team.claim_off_waivers(player);
        else
            valid = player->days_on_waivers_left > 0 && team.claim_off_waivers(player);
        // A claim that fails sends a message and does not stop the import.
        if (!valid)
            news_waivers_link.send_waiver_claim_invalid_message(&team, player);
    }

    int16_t read_draft_list()
    {
        int32_t count = 0;
        if (!read_count(&count, DRAFT_LIST::STORED_SIZE))
            return TEAM_FILE_BAD_RECORD_COUNT;
        // Cleared once the count has been accepted and before the first entry is added, so the
        // file's list replaces the old one. A count of 0 leaves the team with an empty list.
        if (apply())
            team.clear_draft_lists();
        for (int32_t i = 0; i < count; ++i) {
            auto entry = std::make_unique<DRAFT_LIST>();
            if (!bytes.get_client(entry.get()))
                return TEAM_FILE_BAD_RECORD_COUNT;
            if (apply())
                team.draft_lists.add(std::move(entry));
            else
                ++records;
        }
        return 0;
    }

    bool draft_day() const;
    void release_departed_player(PLAYER *player) const;

    TEAM &team;
    DATABASE &database;
    MESSAGE &bytes;
    std::vector<std::string> *kept_changes;
    PASS pass = PASS::CHECK;
    // Counted in the check pass alone and reset at the start of each run.
    int32_t records = 0;
    // The members found at construction, which reconcile() walks. player_ids is wider, as it also
    // takes in ids from the host's roster lists, and serves to decide what the file may name.
    std::vector<int32_t> player_snapshot;
    std::vector<int32_t> staff_snapshot;
    std::unordered_set<int32_t> player_ids;
    std::unordered_set<int32_t> coach_ids;
    std::unordered_set<int32_t> organization_ids;
};

bool TEAM_FILE_IMPORT::draft_day() const
{
    const WORLD *world = database.world.get();
    // League ids below 1 are all asked about as league 0.
    const int32_t league = team.league_id > 0 ? team.league_id : 0;
    return world
        && (world->has_league_event_today(true, FILE_IMPORT_EVENT_FIRST_YEAR_DRAFT, league)
            || world->has_league_event_today(true, EVENT_RULE5_DRAFT, league));
}

// A player the remote manager let go: back on the bottom affiliate on a
// draft day, else released by the team that holds him.
void TEAM_FILE_IMPORT::release_departed_player(PLAYER *player) const
{
    TEAM *holder = database.get_team(player->team_id);
    if (draft_day()) {
        // On a draft day a player without a team is left as he is, not made a free agent.
        if (!holder)
            return;
        PTRARRAY affiliates;
        ai_team_link.get_affiliates_by_level(holder, &affiliates);
        // The last team in the list is taken as the bottom one. With affiliates A, B and C he goes
        // to C, and with none he goes back to the holder itself.
        TEAM *target = affiliates.count() > 0 ? affiliates.get_as<TEAM>(affiliates.count() - 1) : holder;
        target->add_player_if_missing(player);
        return;
    }
    if (holder)
        holder->release_from_organization(player, true);
    else
        player->make_free_agent();
}

// Call this only after an apply pass that returned 0: it compares the snapshots with the
// organization as the file left it, and anyone missing is let go. It walks the saved ids, not the
// live lists, so firing and releasing can change those lists during the loops.
void TEAM_FILE_IMPORT::reconcile()
{
    PTRARRAY staff;
    team.get_organization_staff(&staff);
    std::unordered_set<int32_t> staff_now;
    for (int32_t i = 0; i < staff.count(); ++i)
        staff_now.insert(staff.get_as<COACH>(i)->player_id);
    for (int32_t id : staff_snapshot) {
        COACH *coach = database.get_coach(id);
        if (!coach || staff_now.count(id) > 0)
            continue;
        // The holder comes from the coach's record as it stands after the apply pass. Without a
        // team to fire him, he becomes a free agent directly.
        if (TEAM *holder = database.get_team(coach->team_id))
            ai_staff_link.fire_staff_member(holder, id, true);
        else
            coach->make_free_agent();
    }
    // Collected again because the list built at construction describes the roster before the
    // import.
    team.get_organization_roster();
    std::unordered_set<int32_t> roster_now;
    for (int32_t i = 0; i < team.players.count(); ++i)
        roster_now.insert(team.players.get_as<PLAYER>(i)->player_id);
    for (int32_t id : player_snapshot)
        if (PLAYER *player = database.get_player(id); player && roster_now.count(id) == 0)
            release_departed_player(player);
}

// The day's texts reach the host's news files once a day.
void write_todays_texts(TEAM &team, const DATABASE &database)
{
    // Once the flag is set, a further import returns here and neither writes nor clears the texts,
    // which keeps the same lines from being added twice.
    if (team.team_file_imported)
        return;
    const CALENDAR_DATE *date = database.world ? &database.world->current_date : nullptr;
    write_text_lines(team.day_transactions_text, TEAM_TRANSACTIONS_FILE, team.team_id, date);
    write_text_lines(team.day_all_transactions_text, TEAM_ALL_TRANSACTIONS_FILE, team.team_id, date);
    // League lines need a league to own them. If the team has none, they are not written but are
    // still cleared below with the others.
    if (database.get_league(team.league_id)) {
        write_text_lines(team.day_league_transactions_text, LEAGUE_TRANSACTIONS_FILE, team.league_id, date);
        write_text_lines(team.day_league_all_transactions_text, LEAGUE_ALL_TRANSACTIONS_FILE, team.league_id, date);
    }
    team.day_transactions_text.clear();
    team.day_all_transactions_text.clear();
    team.day_league_all_transactions_text.clear();
    team.day_league_transactions_text.clear();
    team.team_file_imported = 1;
}

} // namespace

// Returns 0 on success or the code of the first failure. A file refused by the check pass returns
// early, with kept_changes left untouched and nothing logged.
int16_t import_team_file_bytes(TEAM &team, MESSAGE &bytes, std::vector<std::string> *kept_changes)
{
    DATABASE *database = app_state.database;
    if (!database)
        return TEAM_FILE_UNREADABLE;
    std::vector<std::string> changes;
    TEAM_FILE_IMPORT import(team, *database, bytes, &changes);
    int16_t code = import.run(PASS::CHECK);
    if (code != 0)
        return code;
    code = import.run(PASS::APPLY);
    // Reconciling moves write no transaction texts: the remote manager's
    // own lines of today arrive with the file.
    const uint8_t was_bulk = database->bulk_operation;
    database->bulk_operation = 1;
    // A failed apply pass skips both the reconciliation and the news texts, since people missing
    // from a half-read file have not necessarily left.
    if (code == 0)
        import.reconcile();
    database->bulk_operation = was_bulk;
    if (code == 0)
        write_todays_texts(team, *database);
    // Runs even after a failed apply pass, so the changes noted up to that point still reach the
    // log. It must come before the move below, which empties the list.
    for (const std::string &change : changes)
        add_to_log_file("team_file", (std::string(team.name.c_str()) + " team file: " + change).c_str(), true);
    if (kept_changes)
        *kept_changes = std::move(changes);
    return code;
}

// Entry point for a file in the import folder. A missing database, a missing folder and a failed
// read share one code, while the other codes come from the import itself.
int16_t TEAM::import_team_file(std::vector<std::string> *kept_changes)
{
    const DATABASE *database = app_state.database;
    const FOLDER *folder = database ? database->import_export_folder.get() : nullptr;
    MESSAGE bytes;
    if (!folder || !file_import_read_whole_file(*folder, get_team_file_name().c_str(), &bytes))
        return TEAM_FILE_UNREADABLE;
    return import_team_file_bytes(*this, bytes, kept_changes);
}
