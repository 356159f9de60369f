// link_defaults.cpp - every link table and hook of the program, its defaults
// taken before anything is installed (or from its owner), so that what is
// still at its default can be told after the program's installs; and the
// few members whose default is what the program runs, with their reasons.
// The test of the program's installs checks this list against the tables
// and hooks the headers declare.
#include "pages/headless/link_defaults.h"

#include <cstddef>
#include <cstring>
#include <deque>
#include <string>
#include <type_traits>

#include "ai/links/history_import.h"
#include "ai/links/news.h"
#include "app/app_area_hooks.h"
#include "app/links/global_commands.h"
#include "browser/links/browser_outside.h"
#include "browser/widgets/browser_element_callback.h"
#include "dialogs/game/sim_dialog.h"
#include "dialogs/links/live_game.h"
#include "dialogs/links/pages.h"
#include "dialogs/links/sim_page.h"
#include "engine/game_parts.h"
#include "engine/links/ai.h"
#include "engine/links/commentary.h"
#include "engine/links/finances.h"
#include "engine/links/live_game.h"
#include "engine/links/news.h"
#include "engine/links/post_game_news.h"
#include "engine/links/reports.h"
#include "engine/links/roster.h"
#include "engine/play_parts.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/links/ai_roster_upkeep.h"
#include "model/links/export.h"
#include "model/links/faces.h"
#include "model/links/history_import.h"
#include "model/links/league_pages.h"
#include "model/links/league_passes.h"
#include "model/links/leagues.h"
#include "model/links/news.h"
#include "model/links/news_awards.h"
#include "model/links/news_leaders.h"
#include "model/links/news_owner.h"
#include "model/links/news_waivers.h"
#include "model/links/online.h"
#include "model/links/reports.h"
#include "model/links/setup.h"
#include "model/links/team_pages.h"
#include "model/links/teams.h"
#include "model/people/human_manager.h"
#include "model/world/game_engine_link.h"
#include "online/http/http_progress.h"
#include "online/links/server_mode.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/player_views.h"
#include "pages/manager/automator.h"
#include "pages/options/picture_functions.h"
#include "pages/world_editors/league_configuration_page.h"
#include "panels/browser_panel/report_link_map.h"
#include "panels/links/browser_view.h"
#include "panels/player_list/player_list_panel.h"
#include "platform/config_file.h"
#include "reports/engine/real_time_page.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_report.h"
#include "reports/links/mail_sender.h"
#include "setup/links/historical_import.h"
#include "setup/links/test_season.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/top_bar_commands.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/skin.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/links/game_ui.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

using MEMBER = void (*)();

// A member's name and its place in the table: offsetof keeps the names in
// step with the declarations (a renamed or moved member still lands on its
// slot), the count check of entry with their number.
struct LINK_MEMBER_NAME {
    // Points at the literal that NAMED makes from the member's identifier, so it lives as long as
    // the program; the table's member_names keep this pointer and copy no text.
    const char *name;
    // The member's place in bytes from the start of its link struct. entry divides it by the size
    // of one function pointer to get the slot: with 8-byte pointers, offset 24 is slot 3.
    size_t offset;
};
// One identifier serves as both text and offset, so the two can't disagree. A member that is
// renamed in its header but not here stops the build, since offsetof needs a real member.
#define NAMED(LINK, member) LINK_MEMBER_NAME{#member, offsetof(LINK, member)}

// The table's bytes as members: every table holds function pointers only.
// UNNAMED: the members of an array, named by with_array.
// The owner's defaults of a table whose start value is set while the
// statics start, perhaps after this list is made: read when asked for.
template <typename LINK, auto DEFAULTS>
void read_owner_defaults(void *bytes)
{
    // DEFAULTS is a template argument, so each table that uses this gets its own plain function
    // taking only the target address. That gives every instance the one signature that
    // owner_defaults expects, whatever the type of the link.
    const LINK value = DEFAULTS();
    // Writes sizeof(LINK) bytes without checking the target. The caller must pass a buffer of at
    // least that size; link_tables passes the table's defaults, which entry has already resized to
    // it.
    std::memcpy(bytes, &value, sizeof(LINK));
}

// owner_defaults: for such a table; else its bytes now are its defaults.
template <typename LINK, size_t UNNAMED = 0, size_t NAMES>
LINK_TABLE entry(const char *name, int subsystem, LINK &installed, const LINK_MEMBER_NAME (&names)[NAMES],
                 void (*owner_defaults)(void *bytes) = nullptr)
{
    // The code below and the snapshot functions treat a link as raw bytes cut into equal slots.
    // That holds only if memcpy may copy the struct and its size is a whole number of function
    // pointers; a std::string or std::function member would break the first condition, and an odd
    // int could break the second.
    static_assert(std::is_trivially_copyable_v<LINK> && sizeof(LINK) % sizeof(MEMBER) == 0);
    // NAMES is deduced from the braced list at the call, while UNNAMED is given only for tables
    // with an array member. For AI_TEAM_LINK, two names plus none unnamed must equal two pointers.
    // A member added to the header and not listed here fails the build. Only the numbers are
    // compared, so list each member once.
    static_assert(NAMES + UNNAMED == sizeof(LINK) / sizeof(MEMBER), "every member of the link is named below");
    LINK_TABLE table;
    // The kept list is matched against this text with strcmp, so the string given in tables() and
    // the one in KEPT_DEFAULTS have to be spelt alike. The pointer is stored as it is and has to
    // outlive the table, as a literal does.
    table.name = name;
    // Plays no part in comparing or restoring; links_at_default passes it on with each member and
    // links_at_default_text prints it in brackets after the table's name.
    table.subsystem = subsystem;
    // The address of the live table, not a copy. bytes reads through it later and so sees whatever
    // has been installed by then, which is how a changed member is told from the snapshot taken
    // below.
    table.installed = &installed;
    // Counts the elements of an array member one by one as well, since it comes from the size of
    // the struct and not from the number of names given.
    table.member_count = static_cast<int>(sizeof(LINK) / sizeof(MEMBER));
    // The buffer gets its full size here once. bytes and set_bytes take the table's length from
    // it, and owner_defaults later writes into it without resizing.
    table.defaults.resize(sizeof(LINK));
    // The snapshot that later comparisons use. It is right only if nothing has been installed yet,
    // which is why the list is built while the statics start. For a table with owner_defaults
    // these bytes are provisional and link_tables overwrites them.
    std::memcpy(table.defaults.data(), &installed, sizeof(LINK));
    // Null for a table whose start value is already in place when the snapshot is taken;
    // link_tables refreshes only the tables where this is set.
    table.owner_defaults = owner_defaults;
    // Each slot starts with an empty string and not a null pointer, so a name can be turned into a
    // std::string before or without being filled in. The slots of an array member stay empty until
    // with_array names them.
    table.member_names.assign(sizeof(LINK) / sizeof(MEMBER), "");
    for (const LINK_MEMBER_NAME &member : names)
        table.member_names[member.offset / sizeof(MEMBER)] = member.name;
    // The result owns its defaults and names list but only points at the installed link, so the
    // link itself has to be an object that lives as long as the program.
    return table;
}

// A table's array of members, each named "array[i]".
LINK_TABLE with_array(LINK_TABLE table, const char *array, size_t offset, size_t count)
{
    // The table keeps bare c_str pointers, so these strings must neither move nor die. Adding at
    // the end of a deque leaves its existing elements where they are; a growing vector would move
    // them, and the text of short strings would move with them. Being static, the deque also
    // outlives each table that points into it.
    static std::deque<std::string> names;
    // count should equal the UNNAMED value given to entry for the same table, as both stand for
    // the length of the array. A smaller one leaves empty names, and a larger one would run into
    // the slots of other members or past the end of the list.
    for (size_t i = 0; i < count; ++i) {
        // Indices start at zero, so the first element of by_type is shown as "by_type[0]". These
        // made-up names can be looked up and printed just like the names of single members.
        names.push_back(std::string(array) + "[" + std::to_string(i) + "]");
        // The array's first slot comes from its byte offset, and its elements follow on from
        // there. With 8-byte pointers, an array at offset 8 starts in slot 1, and its element 2 is
        // named in slot 3.
        table.member_names[offset / sizeof(MEMBER) + i] = names.back().c_str();
    }
    // The table came in by value and was changed as a copy, which lets the call wrap entry
    // directly inside the list in tables().
    return table;
}

// A hook its owner keeps: read through its getter, set through its setter.
template <typename HOOK, HOOK (*GET)(), void (*SET)(HOOK)>
LINK_TABLE hook_entry(const char *name, int subsystem)
{
    // A hook is handled as a table with one slot, and is_at_default and reset_member work in steps
    // of sizeof(MEMBER). A hook type of another size, such as a std::function, would be cut short
    // or read past its end, so it is refused at compile time.
    static_assert(sizeof(HOOK) == sizeof(MEMBER));
    // No address is recorded in installed, as the variable is known only to its owner. bytes and
    // set_bytes therefore have to look at read_hook and write_hook before they turn to installed.
    LINK_TABLE table;
    table.name = name;
    table.subsystem = subsystem;
    table.member_count = 1;
    // The single slot carries the hook's own name, so a hook appears in the report as its name,
    // the subsystem in brackets and the same name again.
    table.member_names = {name};
    // GET and SET are template arguments, so neither lambda captures anything and no state has to
    // be kept alive for them. The target must have room for one function pointer.
    table.read_hook = [](void *bytes) {
        // The getter returns the hook by value, so it needs a local variable whose address memcpy
        // can take.
        const HOOK hook = GET();
        std::memcpy(bytes, &hook, sizeof hook);
    };
    // Putting a hook back goes through the owner's setter, so whatever that setter does besides
    // storing the value also happens when a snapshot is restored or a member is reset.
    table.write_hook = [](const void *bytes) {
        HOOK hook;
        // Copying the bytes into a variable of the right type avoids reading a char buffer through
        // a function pointer type, for which neither its alignment nor its type is promised to
        // fit.
        std::memcpy(&hook, bytes, sizeof hook);
        SET(hook);
    };
    // The resize has to come before the read in the next line: read_hook writes straight to the
    // address it is given and can't make the buffer grow.
    table.defaults.resize(sizeof(HOOK));
    // Takes the default through the same function that bytes uses later, so the two values are
    // obtained in the same way and can be compared byte for byte. The getter is thus called as
    // early as the list is built, while the statics start.
    table.read_hook(table.defaults.data());
    return table;
}
// The second argument is the setter, and its name becomes the name of the table. The entry for the
// auto-play day step is therefore called "set_auto_play_day_step", and KEPT_DEFAULTS has to use
// that spelling and not the getter's. Note that the macro takes the setter first while the
// template takes the getter first.
#define HOOK(TYPE, name, getter, subsystem) hook_entry<TYPE, getter, name>(#name, subsystem)

// A hook that is a program-wide variable.
template <typename HOOK>
LINK_TABLE variable_hook(const char *name, int subsystem, HOOK &variable)
{
    // The same one-slot rule as for a hook behind a getter: the size must be that of one function
    // pointer, or the byte offsets used for members would not fit.
    static_assert(sizeof(HOOK) == sizeof(MEMBER));
    LINK_TABLE table;
    table.name = name;
    table.subsystem = subsystem;
    // The variable is reachable by name, so its address is enough. No read or write function is
    // set, and bytes and set_bytes copy to and from it directly, as they do for a whole link
    // struct.
    table.installed = &variable;
    table.member_count = 1;
    table.member_names = {name};
    table.defaults.resize(sizeof(HOOK));
    // Reads the variable's value at the time the list is built, so its start value has to be a
    // constant that is in place before any code runs, and nothing may have set it earlier.
    std::memcpy(table.defaults.data(), &variable, sizeof(HOOK));
    return table;
}
// The variable's identifier is passed both as text and as the reference, so the label can't drift
// from the variable it stands for. KEPT_DEFAULTS refers to these hooks by that same identifier.
#define VARIABLE_HOOK(name, subsystem) variable_hook(#name, subsystem, name)

// Made while the program's statics start, before main installs anything:
// the tables' own constant values are their defaults.
std::vector<LINK_TABLE> &tables()
{
    // Built once, at the first call. The order here is the order of the report, and
    // LINK_TABLES_KEPT pairs its snapshots with it by index. Owners that hand out only a const
    // reference need the const_cast, because set_bytes writes to the link. Pass
    // read_owner_defaults for a table whose start value is not a constant, as GAME_PARTS does;
    // otherwise the snapshot may be taken before its owner has filled it.
    static std::vector<LINK_TABLE> all = {
    entry<AI_HISTORY_IMPORT_LINK>("AI_HISTORY_IMPORT_LINK", 38, ai_history_import_link,
             {NAMED(AI_HISTORY_IMPORT_LINK, get_predefined_draft_value)}),
    entry<AI_NEWS_LINK>("AI_NEWS_LINK", 14, ai_news_link,
             {NAMED(AI_NEWS_LINK, send_extension_request_message),
              NAMED(AI_NEWS_LINK, send_player_role_message),
              NAMED(AI_NEWS_LINK, send_retirement_announcement_message),
              NAMED(AI_NEWS_LINK, send_retirement_announcement_news),
              NAMED(AI_NEWS_LINK, send_trade_demand_news_message), NAMED(AI_NEWS_LINK, send_trade_news_message),
              NAMED(AI_NEWS_LINK, send_fan_reaction_message),
              NAMED(AI_NEWS_LINK, send_transaction_news_message),
              NAMED(AI_NEWS_LINK, send_trade_proposal_message),
              NAMED(AI_NEWS_LINK, send_lost_in_rule5_draft_message),
              NAMED(AI_NEWS_LINK, send_draft_concluded_message),
              NAMED(AI_NEWS_LINK, send_inaugural_draft_skipper_message),
              NAMED(AI_NEWS_LINK, send_staff_fired_message), NAMED(AI_NEWS_LINK, send_promotion_message),
              NAMED(AI_NEWS_LINK, send_personnel_leaving_message)}),
    entry<AI_CONTROL_LINK>("AI_CONTROL_LINK", 13, ai_control_link,
             {NAMED(AI_CONTROL_LINK, computer_handles)}),
    entry<AI_DAY_GATES_LINK>("AI_DAY_GATES_LINK", 13, ai_day_gates_link,
             {NAMED(AI_DAY_GATES_LINK, make_expansion_protection_list),
              NAMED(AI_DAY_GATES_LINK, resolve_expired_dfa_players)}),
    entry<AI_DRAFT_LINK>("AI_DRAFT_LINK", 13, ai_draft_link,
             {NAMED(AI_DRAFT_LINK, make_player_pool), NAMED(AI_DRAFT_LINK, make_draft_order),
              NAMED(AI_DRAFT_LINK, make_random_draft_order), NAMED(AI_DRAFT_LINK, make_rule5_player_pool),
              NAMED(AI_DRAFT_LINK, make_rule5_draft_order), NAMED(AI_DRAFT_LINK, make_rule5_random_draft_order),
              NAMED(AI_DRAFT_LINK, order_supplemental_round), NAMED(AI_DRAFT_LINK, apply_traded_picks),
              NAMED(AI_DRAFT_LINK, picks_held_in_round), NAMED(AI_DRAFT_LINK, draft_player),
              NAMED(AI_DRAFT_LINK, make_pick), NAMED(AI_DRAFT_LINK, advance_pick),
              NAMED(AI_DRAFT_LINK, auto_complete_draft), NAMED(AI_DRAFT_LINK, auto_complete_rule5_draft)}),
    entry<AI_PLAYOFF_LINK>("AI_PLAYOFF_LINK", 13, ai_playoff_link,
             {NAMED(AI_PLAYOFF_LINK, apply_morale_event_to_roster), NAMED(AI_PLAYOFF_LINK, fill_playoff_roster)}),
    entry<AI_ROSTER_MOVES_LINK>("AI_ROSTER_MOVES_LINK", 13, ai_roster_moves_link,
             {NAMED(AI_ROSTER_MOVES_LINK, react_to_player_move), NAMED(AI_ROSTER_MOVES_LINK, manage_roster),
              NAMED(AI_ROSTER_MOVES_LINK, clear_strategies), NAMED(AI_ROSTER_MOVES_LINK, can_afford_contract),
              NAMED(AI_ROSTER_MOVES_LINK, team_has_pick_in_round), NAMED(AI_ROSTER_MOVES_LINK, add_traded_pick),
              NAMED(AI_ROSTER_MOVES_LINK, hire_staff_member), NAMED(AI_ROSTER_MOVES_LINK, needs_staff_member)}),
    entry<AI_SEASON_END_LINK>("AI_SEASON_END_LINK", 13, ai_season_end_link,
             {NAMED(AI_SEASON_END_LINK, convert_positions),
              NAMED(AI_SEASON_END_LINK, release_ineligible_players)}),
    entry<AI_STAFF_LINK>("AI_STAFF_LINK", 13, ai_staff_link,
             {NAMED(AI_STAFF_LINK, fire_staff_member)}),
    entry<AI_TEAM_LINK>("AI_TEAM_LINK", 13, ai_team_link,
             {NAMED(AI_TEAM_LINK, get_affiliates_by_level), NAMED(AI_TEAM_LINK, has_affiliates)}),
    entry<AI_FINANCE_LINK>("AI_FINANCE_LINK", 13, ai_finance_link,
             {NAMED(AI_FINANCE_LINK, set_team_focus), NAMED(AI_FINANCE_LINK, get_active_roster_strength),
              NAMED(AI_FINANCE_LINK, get_next_season_payroll), NAMED(AI_FINANCE_LINK, get_remaining_budget),
              NAMED(AI_FINANCE_LINK, offer_contracts_to_own_players),
              NAMED(AI_FINANCE_LINK, review_staff_contracts), NAMED(AI_FINANCE_LINK, payroll),
              NAMED(AI_FINANCE_LINK, staff_payroll)}),
    entry<AI_ROSTER_UPKEEP_LINK>("AI_ROSTER_UPKEEP_LINK", 13, ai_roster_upkeep_link,
             {NAMED(AI_ROSTER_UPKEEP_LINK, make_playoff_injury_replacement),
              NAMED(AI_ROSTER_UPKEEP_LINK, update_roster_flags)}),
    entry<EXPORT_DUMPS_LINK>("EXPORT_DUMPS_LINK", 37, export_dumps_link,
             {NAMED(EXPORT_DUMPS_LINK, run_automatic_dumps)}),
    entry<EXPORT_STYLES_LINK>("EXPORT_STYLES_LINK", 37, export_styles_link,
             {NAMED(EXPORT_STYLES_LINK, install_report_styles)}),
    entry<EXPORT_ROSTERS_LINK>("EXPORT_ROSTERS_LINK", 37, export_rosters_link,
             {NAMED(EXPORT_ROSTERS_LINK, import_uniform_numbers)}),
    entry<FACES_CARD_LINK>("FACES_CARD_LINK", 39, faces_card_link,
             {NAMED(FACES_CARD_LINK, create_hall_of_fame_card), NAMED(FACES_CARD_LINK, scan_bb_card_files),
              NAMED(FACES_CARD_LINK, create_person_bb_card)}),
    entry<FACES_COACH_LINK>("FACES_COACH_LINK", 39, faces_coach_link,
             {NAMED(FACES_COACH_LINK, copy_person_picture)}),
    entry<FACES_FICTIONAL_PICTURES_LINK>("FACES_FICTIONAL_PICTURES_LINK", 39, faces_fictional_pictures_link,
             {NAMED(FACES_FICTIONAL_PICTURES_LINK, generate_fictional_pictures)}),
    entry<FACES_LINK>("FACES_LINK", 39, faces_link,
             {NAMED(FACES_LINK, set_beard_style_shares), NAMED(FACES_LINK, can_use_face_pictures)}),
    entry<FACES_PERSON_LINK>("FACES_PERSON_LINK", 39, faces_person_link,
             {NAMED(FACES_PERSON_LINK, hair_style_count), NAMED(FACES_PERSON_LINK, update_person_picture),
              NAMED(FACES_PERSON_LINK, get_default_picture_file_name)}),
    entry<FACES_PICTURE_LINK>("FACES_PICTURE_LINK", 39, faces_picture_link,
             {NAMED(FACES_PICTURE_LINK, find_person_picture_path),
              NAMED(FACES_PICTURE_LINK, load_person_picture), NAMED(FACES_PICTURE_LINK, update_player_pictures)}),
    entry<HISTORY_IMPORT_RATES_LINK>("HISTORY_IMPORT_RATES_LINK", 38, history_import_rates_link,
             {NAMED(HISTORY_IMPORT_RATES_LINK, compute_batting_rates_from_stats),
              NAMED(HISTORY_IMPORT_RATES_LINK, compute_pitching_rates_from_stats),
              NAMED(HISTORY_IMPORT_RATES_LINK, normalise_batting_line),
              NAMED(HISTORY_IMPORT_RATES_LINK, normalise_pitching_line),
              NAMED(HISTORY_IMPORT_RATES_LINK, compute_fielding_ratings_from_stats)}),
    entry<LEAGUE_PAGES_LINK>("LEAGUE_PAGES_LINK", 21, league_pages_link,
             {NAMED(LEAGUE_PAGES_LINK, selected_league_event_id)}),
    entry<LIVE_SCOREBOARD_LINK>("LIVE_SCOREBOARD_LINK", 15, live_scoreboard_link,
             {NAMED(LIVE_SCOREBOARD_LINK, is_live_scoreboard_shown),
              NAMED(LIVE_SCOREBOARD_LINK, create_live_scoreboard)}),
    entry<AI_PASSES_LINK>("AI_PASSES_LINK", 13, ai_passes_link,
             {NAMED(AI_PASSES_LINK, withdraw_claimed_waiver_players), NAMED(AI_PASSES_LINK, sign_free_agents),
              NAMED(AI_PASSES_LINK, sign_offseason_free_agents),
              NAMED(AI_PASSES_LINK, sign_minor_league_free_agents),
              NAMED(AI_PASSES_LINK, offer_contracts_to_own_players),
              NAMED(AI_PASSES_LINK, review_staff_dismissals), NAMED(AI_PASSES_LINK, fill_staff_vacancies),
              NAMED(AI_PASSES_LINK, get_remaining_budget), NAMED(AI_PASSES_LINK, wants_player),
              NAMED(AI_PASSES_LINK, get_max_contract_offer), NAMED(AI_PASSES_LINK, can_afford_offer),
              NAMED(AI_PASSES_LINK, init_ai_trade_search), NAMED(AI_PASSES_LINK, run_offer_step),
              NAMED(AI_PASSES_LINK, free_ai_trade_search), NAMED(AI_PASSES_LINK, trade_is_valid),
              NAMED(AI_PASSES_LINK, evaluate_trade), NAMED(AI_PASSES_LINK, execute_trade),
              NAMED(AI_PASSES_LINK, trade_is_blocked_by_deadline), NAMED(AI_PASSES_LINK, transfer_trade_assets),
              NAMED(AI_PASSES_LINK, get_signing_demand_salary), NAMED(AI_PASSES_LINK, make_waiver_claims),
              NAMED(AI_PASSES_LINK, update_player_morale), NAMED(AI_PASSES_LINK, grant_clause_free_agency),
              NAMED(AI_PASSES_LINK, update_daily_player_status), NAMED(AI_PASSES_LINK, set_staff_pass_league),
              NAMED(AI_PASSES_LINK, trim_organization), NAMED(AI_PASSES_LINK, recall_40_man_roster),
              NAMED(AI_PASSES_LINK, would_offer_job)}),
    entry<NEWS_PASSES_LINK>("NEWS_PASSES_LINK", 14, news_passes_link,
             {NAMED(NEWS_PASSES_LINK, send_claim_executed_message),
              NAMED(NEWS_PASSES_LINK, send_claim_finished_message),
              NAMED(NEWS_PASSES_LINK, send_waiver_trade_cancelled_message),
              NAMED(NEWS_PASSES_LINK, send_waiver_trade_completed_message),
              NAMED(NEWS_PASSES_LINK, send_trade_proposal_reaction_message),
              NAMED(NEWS_PASSES_LINK, send_signing_bonus_reaction_message),
              NAMED(NEWS_PASSES_LINK, send_compensation_picks_message),
              NAMED(NEWS_PASSES_LINK, send_player_discovered_message)}),
    entry<LEAGUE_ALLSTAR_LINK>("LEAGUE_ALLSTAR_LINK", 10, league_allstar_link,
             {NAMED(LEAGUE_ALLSTAR_LINK, create_allstar_teams)}),
    entry<NEWS_CONTRACT_LINK>("NEWS_CONTRACT_LINK", 14, news_contract_link,
             {NAMED(NEWS_CONTRACT_LINK, send_contract_offer_news),
              NAMED(NEWS_CONTRACT_LINK, send_contract_offer_reply_message),
              NAMED(NEWS_CONTRACT_LINK, send_outbid_message),
              NAMED(NEWS_CONTRACT_LINK, send_minor_league_thanks_message),
              NAMED(NEWS_CONTRACT_LINK, send_player_signed_elsewhere_message)}),
    entry<NEWS_DAY_LINK>("NEWS_DAY_LINK", 14, news_day_link,
             {NAMED(NEWS_DAY_LINK, send_job_offer_message), NAMED(NEWS_DAY_LINK, send_league_event_message),
              NAMED(NEWS_DAY_LINK, send_power_rankings_message), NAMED(NEWS_DAY_LINK, send_ruv_stats_message),
              NAMED(NEWS_DAY_LINK, league_event_trigger_code)}),
    entry<NEWS_INJURY_LINK>("NEWS_INJURY_LINK", 14, news_injury_link,
             {NAMED(NEWS_INJURY_LINK, send_injury_report_message),
              NAMED(NEWS_INJURY_LINK, send_injury_news_message),
              NAMED(NEWS_INJURY_LINK, send_injury_diagnosis_message),
              NAMED(NEWS_INJURY_LINK, send_injury_setback_news_message),
              NAMED(NEWS_INJURY_LINK, send_injury_setback_message),
              NAMED(NEWS_INJURY_LINK, send_drug_suspension_message)}),
    entry<NEWS_LEAGUE_LINK>("NEWS_LEAGUE_LINK", 14, news_league_link,
             {NAMED(NEWS_LEAGUE_LINK, send_international_free_agents_message)}),
    entry<NEWS_PLAYOFF_LINK>("NEWS_PLAYOFF_LINK", 14, news_playoff_link,
             {NAMED(NEWS_PLAYOFF_LINK, send_set_playoff_roster_message)}),
    entry<NEWS_PROSPECTS_LINK>("NEWS_PROSPECTS_LINK", 14, news_prospects_link,
             {NAMED(NEWS_PROSPECTS_LINK, send_top_prospects_message)}),
    entry<NEWS_RETIREMENT_LINK>("NEWS_RETIREMENT_LINK", 14, news_retirement_link,
             {NAMED(NEWS_RETIREMENT_LINK, get_career_summary_text),
              NAMED(NEWS_RETIREMENT_LINK, send_players_retiring_message),
              NAMED(NEWS_RETIREMENT_LINK, send_staff_retires_message)}),
    entry<NEWS_ROSTER_MAIL_LINK>("NEWS_ROSTER_MAIL_LINK", 14, news_roster_mail_link,
             {NAMED(NEWS_ROSTER_MAIL_LINK, send_compensation_pick_lost_message),
              NAMED(NEWS_ROSTER_MAIL_LINK, send_compensation_pick_received_message),
              NAMED(NEWS_ROSTER_MAIL_LINK, send_gm_fired_message)}),
    entry<NEWS_STAFF_LINK>("NEWS_STAFF_LINK", 14, news_staff_link,
             {NAMED(NEWS_STAFF_LINK, send_offer_reaction_message),
              NAMED(NEWS_STAFF_LINK, send_scouting_report_message),
              NAMED(NEWS_STAFF_LINK, send_opponent_scouting_report)}),
    entry<NEWS_TRADE_REQUEST_LINK>("NEWS_TRADE_REQUEST_LINK", 14, news_trade_request_link,
             {NAMED(NEWS_TRADE_REQUEST_LINK, send_trade_request_message)}),
    entry<STORYLINE_ENGINE_LINK>("STORYLINE_ENGINE_LINK", 14, storyline_engine_link,
             {NAMED(STORYLINE_ENGINE_LINK, create_storyline_engine)}),
    entry<STORYLINE_FILES_LINK>("STORYLINE_FILES_LINK", 14, storyline_files_link,
             {NAMED(STORYLINE_FILES_LINK, load_storylines), NAMED(STORYLINE_FILES_LINK, save_storylines)}),
    entry<STORYLINE_TRIGGER_LINK>("STORYLINE_TRIGGER_LINK", 14, storyline_trigger_link,
             {NAMED(STORYLINE_TRIGGER_LINK, trigger_storyline_event)}),
    entry<BASEBALL_CARD_LINK>("BASEBALL_CARD_LINK", 39, baseball_card_link,
             {NAMED(BASEBALL_CARD_LINK, create_bb_card)}),
    entry<NEWS_AWARDS_LINK>("NEWS_AWARDS_LINK", 14, news_awards_link,
             {NAMED(NEWS_AWARDS_LINK, send_player_of_week_message),
              NAMED(NEWS_AWARDS_LINK, send_pitcher_of_month_message),
              NAMED(NEWS_AWARDS_LINK, send_batter_of_month_message),
              NAMED(NEWS_AWARDS_LINK, send_rookie_of_month_message),
              NAMED(NEWS_AWARDS_LINK, send_batter_award_message),
              NAMED(NEWS_AWARDS_LINK, send_pitcher_award_message),
              NAMED(NEWS_AWARDS_LINK, send_rookie_award_message),
              NAMED(NEWS_AWARDS_LINK, send_fielding_award_message),
              NAMED(NEWS_AWARDS_LINK, send_manager_award_message),
              NAMED(NEWS_AWARDS_LINK, send_hall_of_fame_message)}),
    entry<NEWS_LEADERS_LINK>("NEWS_LEADERS_LINK", 14, news_leaders_link,
             {NAMED(NEWS_LEADERS_LINK, send_four_hundred_season_news),
              NAMED(NEWS_LEADERS_LINK, send_pitching_triple_crown_news),
              NAMED(NEWS_LEADERS_LINK, send_batting_triple_crown_news),
              NAMED(NEWS_LEADERS_LINK, send_batting_title_news)}),
    entry<NEWS_OWNER_LINK>("NEWS_OWNER_LINK", 14, news_owner_link,
             {NAMED(NEWS_OWNER_LINK, send_owner_expectation_message),
              NAMED(NEWS_OWNER_LINK, send_owner_change_message),
              NAMED(NEWS_OWNER_LINK, send_owner_budget_message),
              NAMED(NEWS_OWNER_LINK, send_market_size_message),
              NAMED(NEWS_OWNER_LINK, send_fan_loyalty_message),
              NAMED(NEWS_OWNER_LINK, send_arbitration_result_message),
              NAMED(NEWS_OWNER_LINK, send_league_structure_news)}),
    entry<NEWS_WAIVERS_LINK>("NEWS_WAIVERS_LINK", 14, news_waivers_link,
             {NAMED(NEWS_WAIVERS_LINK, send_waiver_claim_invalid_message),
              NAMED(NEWS_WAIVERS_LINK, send_waiver_claim_withdrawn_message),
              NAMED(NEWS_WAIVERS_LINK, send_player_claimed_message),
              NAMED(NEWS_WAIVERS_LINK, send_vesting_option_message),
              NAMED(NEWS_WAIVERS_LINK, send_option_executed_message),
              NAMED(NEWS_WAIVERS_LINK, send_option_declined_message),
              NAMED(NEWS_WAIVERS_LINK, send_option_decision_needed_message)}),
    entry<ONLINE_UPLOAD_LINK>("ONLINE_UPLOAD_LINK", 36, online_upload_link,
             {NAMED(ONLINE_UPLOAD_LINK, has_upload_engine), NAMED(ONLINE_UPLOAD_LINK, create_upload_engine),
              NAMED(ONLINE_UPLOAD_LINK, load_upload_settings), NAMED(ONLINE_UPLOAD_LINK, add_upload_file),
              NAMED(ONLINE_UPLOAD_LINK, run_uploads), NAMED(ONLINE_UPLOAD_LINK, reset_upload_engine)}),
    entry<PLAYER_SCORES_LINK>("PLAYER_SCORES_LINK", 32, player_scores_link,
             {NAMED(PLAYER_SCORES_LINK, compute_prospect_scores),
              NAMED(PLAYER_SCORES_LINK, compute_top_player_scores)}),
    entry<REAL_TIME_REPORTS_LINK>("REAL_TIME_REPORTS_LINK", 31, real_time_reports_link,
             {NAMED(REAL_TIME_REPORTS_LINK, make_real_time_sim_page),
              NAMED(REAL_TIME_REPORTS_LINK, make_game_log_page)}),
    entry<REPORTS_DAY_LINK>("REPORTS_DAY_LINK", 32, reports_day_link,
             {NAMED(REPORTS_DAY_LINK, make_team_power_rankings_page),
              NAMED(REPORTS_DAY_LINK, make_preseason_prediction_report)}),
    entry<REPORTS_YEAR_LINK>("REPORTS_YEAR_LINK", 31, reports_year_link,
             {NAMED(REPORTS_YEAR_LINK, generate_almanac_reports)}),
    entry<REPORT_FILES_LINK>("REPORT_FILES_LINK", 31, report_files_link,
             {NAMED(REPORT_FILES_LINK, copy_report_images), NAMED(REPORT_FILES_LINK, copy_report_scripts)}),
    entry<REPORT_TEMPLATES_LINK>("REPORT_TEMPLATES_LINK", 31, report_templates_link,
             {NAMED(REPORT_TEMPLATES_LINK, clear_templates), NAMED(REPORT_TEMPLATES_LINK, load_templates)}),
    entry<SIM_EMAIL_LINK>("SIM_EMAIL_LINK", 31, sim_email_link,
             {NAMED(SIM_EMAIL_LINK, make_sim_emails), NAMED(SIM_EMAIL_LINK, make_team_sim_email)}),
    entry<SETUP_DRAFT_SLOT_LINK>("SETUP_DRAFT_SLOT_LINK", 28, setup_draft_slot_link,
             {NAMED(SETUP_DRAFT_SLOT_LINK, get_draft_slot_bonus)}),
    entry<SETUP_HISTORICAL_FINANCIALS_LINK>("SETUP_HISTORICAL_FINANCIALS_LINK", 28, setup_historical_financials_link,
             {NAMED(SETUP_HISTORICAL_FINANCIALS_LINK, import_historical_financials)}),
    entry<SETUP_NATIONS_LINK>("SETUP_NATIONS_LINK", 28, setup_nations_link,
             {NAMED(SETUP_NATIONS_LINK, populate_nations)}),
    entry<SETUP_NEW_GAME_DATABASE_LINK>("SETUP_NEW_GAME_DATABASE_LINK", 28, setup_new_game_database_link,
             {NAMED(SETUP_NEW_GAME_DATABASE_LINK, get_new_game_database)}),
    entry<SETUP_NEW_GAME_LINK>("SETUP_NEW_GAME_LINK", 28, setup_new_game_link,
             {NAMED(SETUP_NEW_GAME_LINK, new_game_being_set_up)}),
    entry<SETUP_RELOCATION_LINK>("SETUP_RELOCATION_LINK", 28, setup_relocation_link,
             {NAMED(SETUP_RELOCATION_LINK, fill_random_team)}),
    entry<SETUP_SCHOOLS_LINK>("SETUP_SCHOOLS_LINK", 28, setup_schools_link,
             {NAMED(SETUP_SCHOOLS_LINK, load_schools)}),
    entry<SETUP_SEASON_LINK>("SETUP_SEASON_LINK", 28, setup_season_link,
             {NAMED(SETUP_SEASON_LINK, adjust_total_modifiers),
              NAMED(SETUP_SEASON_LINK, calibrate_total_modifiers),
              NAMED(SETUP_SEASON_LINK, import_historical_totals),
              NAMED(SETUP_SEASON_LINK, reset_total_modifiers),
              NAMED(SETUP_SEASON_LINK, set_historical_era_settings),
              NAMED(SETUP_SEASON_LINK, import_historical_creation_modifiers),
              NAMED(SETUP_SEASON_LINK, import_ballparks),
              NAMED(SETUP_SEASON_LINK, load_historical_transactions),
              NAMED(SETUP_SEASON_LINK, apply_historical_transactions),
              NAMED(SETUP_SEASON_LINK, load_historical_lineups),
              NAMED(SETUP_SEASON_LINK, apply_historical_team_changes),
              NAMED(SETUP_SEASON_LINK, import_historical_players),
              NAMED(SETUP_SEASON_LINK, apply_missed_seasons),
              NAMED(SETUP_SEASON_LINK, import_historical_draft_pool),
              NAMED(SETUP_SEASON_LINK, clear_free_agent_compensation_types),
              NAMED(SETUP_SEASON_LINK, run_league_evolution),
              NAMED(SETUP_SEASON_LINK, set_draft_pool_bonus_demands),
              NAMED(SETUP_SEASON_LINK, calibrate_opening_total_modifiers)}),
    entry<SETUP_TEAM_IDENTITY_LINK>("SETUP_TEAM_IDENTITY_LINK", 28, setup_team_identity_link,
             {NAMED(SETUP_TEAM_IDENTITY_LINK, create_random_team_cities),
              NAMED(SETUP_TEAM_IDENTITY_LINK, get_random_team_nickname),
              NAMED(SETUP_TEAM_IDENTITY_LINK, set_team_colors_from_nickname),
              NAMED(SETUP_TEAM_IDENTITY_LINK, create_random_team_logo),
              NAMED(SETUP_TEAM_IDENTITY_LINK, find_team_logo),
              NAMED(SETUP_TEAM_IDENTITY_LINK, find_league_logo),
              NAMED(SETUP_TEAM_IDENTITY_LINK, create_random_league_logo),
              NAMED(SETUP_TEAM_IDENTITY_LINK, write_logo_files),
              NAMED(SETUP_TEAM_IDENTITY_LINK, make_random_team_name),
              NAMED(SETUP_TEAM_IDENTITY_LINK, set_carried_over_mark)}),
    entry<SETUP_WEATHER_LINK>("SETUP_WEATHER_LINK", 28, setup_weather_link,
             {NAMED(SETUP_WEATHER_LINK, load_weather_table)}),
    entry<TEAM_PAGES_LINK>("TEAM_PAGES_LINK", 18, team_pages_link,
             {NAMED(TEAM_PAGES_LINK, is_computer_move_override_on)}),
    entry<TEAM_UPKEEP_LINK>("TEAM_UPKEEP_LINK", 9, team_upkeep_link,
             {NAMED(TEAM_UPKEEP_LINK, replace_owner), NAMED(TEAM_UPKEEP_LINK, set_scouting_budget)}),
    entry<GAME_ENGINE_LINK>("GAME_ENGINE_LINK", 12, game_engine_link,
             {NAMED(GAME_ENGINE_LINK, sim_a_game), NAMED(GAME_ENGINE_LINK, create_real_time_game),
              NAMED(GAME_ENGINE_LINK, construct_game), NAMED(GAME_ENGINE_LINK, delete_game),
              NAMED(GAME_ENGINE_LINK, step_game), NAMED(GAME_ENGINE_LINK, finish_game),
              NAMED(GAME_ENGINE_LINK, write_box_score), NAMED(GAME_ENGINE_LINK, write_game_log_file),
              NAMED(GAME_ENGINE_LINK, read_game), NAMED(GAME_ENGINE_LINK, write_game),
              NAMED(GAME_ENGINE_LINK, clean_up_after_save), NAMED(GAME_ENGINE_LINK, set_up_league_rates),
              NAMED(GAME_ENGINE_LINK, get_scheduled_game), NAMED(GAME_ENGINE_LINK, get_team),
              NAMED(GAME_ENGINE_LINK, get_start_seconds), NAMED(GAME_ENGINE_LINK, set_start_seconds),
              NAMED(GAME_ENGINE_LINK, get_elapsed_seconds), NAMED(GAME_ENGINE_LINK, is_game_over),
              NAMED(GAME_ENGINE_LINK, get_park_id), NAMED(GAME_ENGINE_LINK, get_uses_dh)}),
    entry<MAIL_SENDER_LINK>("MAIL_SENDER_LINK", 36, mail_sender_link,
             {NAMED(MAIL_SENDER_LINK, send_email)}),
    entry<SETUP_HISTORICAL_IMPORT_LINK>("SETUP_HISTORICAL_IMPORT_LINK", 38, setup_historical_import_link,
             {NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_players_only),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, load_database),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_new_players),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, read_odb_file),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_league_structure),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, sort_database),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_league_history),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_players),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_awards),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_birthplaces),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, end_packed_import),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_historical_league),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_team)}),
    entry<SETUP_TEST_SEASON_LINK>("SETUP_TEST_SEASON_LINK", 29, setup_test_season_link,
             {NAMED(SETUP_TEST_SEASON_LINK, simulate_league_season_test),
              NAMED(SETUP_TEST_SEASON_LINK, restore_exhibition_state),
              NAMED(SETUP_TEST_SEASON_LINK, prepare_season_simulation),
              NAMED(SETUP_TEST_SEASON_LINK, simulate_rest_of_season)}),
    entry<GAME_UI_LINK>("GAME_UI_LINK", 4, game_ui_link,
             {NAMED(GAME_UI_LINK, open_progress_bar_dialog), NAMED(GAME_UI_LINK, is_progress_bar_dialog_open),
              NAMED(GAME_UI_LINK, update_progress_bar_dialog),
              NAMED(GAME_UI_LINK, refresh_progress_bar_dialog_now)}),
    entry<APP_HOOKS>("APP_HOOKS", 5, const_cast<APP_HOOKS &>(app_area_hooks()),
             {NAMED(APP_HOOKS, delete_database), NAMED(APP_HOOKS, create_saved_games_list),
              NAMED(APP_HOOKS, delete_saved_games_list), NAMED(APP_HOOKS, make_start_up_database),
              NAMED(APP_HOOKS, write_text_engine_statistics),
              NAMED(APP_HOOKS, create_game_sound), NAMED(APP_HOOKS, delete_game_sound),
              NAMED(APP_HOOKS, clear_report_templates), NAMED(APP_HOOKS, delete_navigation_histories),
              NAMED(APP_HOOKS, clear_html_styles), NAMED(APP_HOOKS, create_new_game), NAMED(APP_HOOKS, league_changed),
              NAMED(APP_HOOKS, open_start_dialog), NAMED(APP_HOOKS, create_start_page),
              NAMED(APP_HOOKS, write_play_time), NAMED(APP_HOOKS, run_headless_job),
              NAMED(APP_HOOKS, start_face_system), NAMED(APP_HOOKS, stop_face_system),
              NAMED(APP_HOOKS, create_online_services), NAMED(APP_HOOKS, delete_online_services),
              NAMED(APP_HOOKS, create_help_system), NAMED(APP_HOOKS, delete_help_system),
              NAMED(APP_HOOKS, online_frame)}),
    entry<AUTOMATOR_SERVICES>("AUTOMATOR_SERVICES", 16, automator_services(),
             {NAMED(AUTOMATOR_SERVICES, save_database), NAMED(AUTOMATOR_SERVICES, make_backup),
              NAMED(AUTOMATOR_SERVICES, retrieve_team_files), NAMED(AUTOMATOR_SERVICES, import_team_file),
              NAMED(AUTOMATOR_SERVICES, release_dfa), NAMED(AUTOMATOR_SERVICES, advance_day),
              NAMED(AUTOMATOR_SERVICES, make_sim_emails), NAMED(AUTOMATOR_SERVICES, upload_league_file),
              NAMED(AUTOMATOR_SERVICES, upload_reports), NAMED(AUTOMATOR_SERVICES, upload_status_report),
              NAMED(AUTOMATOR_SERVICES, open_url)},
             read_owner_defaults<AUTOMATOR_SERVICES, default_automator_services>),
    entry<BROWSER_OUTSIDE_LINK>("BROWSER_OUTSIDE_LINK", 35, const_cast<BROWSER_OUTSIDE_LINK &>(browser_outside_link()),
             {NAMED(BROWSER_OUTSIDE_LINK, open_local_file), NAMED(BROWSER_OUTSIDE_LINK, open_web_address)}),
    entry<BROWSER_VIEW_LINK>("BROWSER_VIEW_LINK", 35, const_cast<BROWSER_VIEW_LINK &>(browser_view_link()),
             {NAMED(BROWSER_VIEW_LINK, create_browser), NAMED(BROWSER_VIEW_LINK, get_current_page),
              NAMED(BROWSER_VIEW_LINK, page_grid), NAMED(BROWSER_VIEW_LINK, get_click),
              NAMED(BROWSER_VIEW_LINK, sort_browser_table), NAMED(BROWSER_VIEW_LINK, add_page_history_entry)}),
    entry<COMMENTARY_LINK>("COMMENTARY_LINK", 12, const_cast<COMMENTARY_LINK &>(commentary_link()),
             {NAMED(COMMENTARY_LINK, write_game_log_event), NAMED(COMMENTARY_LINK, append_in_game_txt),
              NAMED(COMMENTARY_LINK, comment_inning_over), NAMED(COMMENTARY_LINK, comment_game_over),
              NAMED(COMMENTARY_LINK, comment_series_result), NAMED(COMMENTARY_LINK, update_crowd_excitement),
              NAMED(COMMENTARY_LINK, start_crowd_loop), NAMED(COMMENTARY_LINK, stop_all_game_sounds),
              NAMED(COMMENTARY_LINK, set_log_line_to_display), NAMED(COMMENTARY_LINK, write_commentary_line),
              NAMED(COMMENTARY_LINK, write_game_log_values), NAMED(COMMENTARY_LINK, comment_play_event),
              NAMED(COMMENTARY_LINK, comment_game_record), NAMED(COMMENTARY_LINK, comment_league_season_record),
              NAMED(COMMENTARY_LINK, comment_season_record), NAMED(COMMENTARY_LINK, add_game_highlight),
              NAMED(COMMENTARY_LINK, add_play_summary)}),
    entry<DIALOGS_LIVE_GAME_LINK>("DIALOGS_LIVE_GAME_LINK", 15,
          const_cast<DIALOGS_LIVE_GAME_LINK &>(dialogs_live_game_link()),
             {NAMED(DIALOGS_LIVE_GAME_LINK, open_game_page)}),
    entry<DIALOGS_PAGES_LINK>("DIALOGS_PAGES_LINK", 16, dialogs_pages_link,
             {NAMED(DIALOGS_PAGES_LINK, open_manager_home_page)}),
    entry<DIALOGS_SIM_PAGE_LINK>("DIALOGS_SIM_PAGE_LINK", 15, dialogs_sim_page_link,
             {NAMED(DIALOGS_SIM_PAGE_LINK, open_sim_page)}),
    entry<ENGINE_AI_LINK>("ENGINE_AI_LINK", 13, const_cast<ENGINE_AI_LINK &>(engine_ai_link()),
             {NAMED(ENGINE_AI_LINK, remove_ghost_players)}),
    entry<ENGINE_NEWS_LINK>("ENGINE_NEWS_LINK", 14, const_cast<ENGINE_NEWS_LINK &>(engine_news_link()),
             {NAMED(ENGINE_NEWS_LINK, send_brawl_suspension_message),
              NAMED(ENGINE_NEWS_LINK, send_arguing_suspension_message),
              NAMED(ENGINE_NEWS_LINK, send_suspension_message), NAMED(ENGINE_NEWS_LINK, send_injury_report_message)}),
    entry<ENGINE_REPORTS_LINK>("ENGINE_REPORTS_LINK", 31, const_cast<ENGINE_REPORTS_LINK &>(engine_reports_link()),
             {NAMED(ENGINE_REPORTS_LINK, write_boxscores)}),
    entry<ENGINE_ROSTER_LINK>("ENGINE_ROSTER_LINK", 13, const_cast<ENGINE_ROSTER_LINK &>(engine_roster_link()),
             {NAMED(ENGINE_ROSTER_LINK, acquire_players_by_need), NAMED(ENGINE_ROSTER_LINK, sign_free_agents),
              NAMED(ENGINE_ROSTER_LINK, manage_roster), NAMED(ENGINE_ROSTER_LINK, get_free_agents),
              NAMED(ENGINE_ROSTER_LINK, select_allstar_teams)}),
    entry<GAME_FINANCES_LINK>("GAME_FINANCES_LINK", 11, const_cast<GAME_FINANCES_LINK &>(game_finances_link()),
             {NAMED(GAME_FINANCES_LINK, payroll), NAMED(GAME_FINANCES_LINK, staff_payroll),
              NAMED(GAME_FINANCES_LINK, merchandise_value), NAMED(GAME_FINANCES_LINK, merchandising_base)}),
    entry<GAME_PAGE_CONTENT_PANELS>("GAME_PAGE_CONTENT_PANELS", 15,
          const_cast<GAME_PAGE_CONTENT_PANELS &>(game_page_content_panels()),
             {NAMED(GAME_PAGE_CONTENT_PANELS, create_browser_panel),
              NAMED(GAME_PAGE_CONTENT_PANELS, create_message_list_panel),
              NAMED(GAME_PAGE_CONTENT_PANELS, make_game_log_page),
              NAMED(GAME_PAGE_CONTENT_PANELS, make_player_report_page)}),
    entry<GAME_PAGE_PLAYER_VIEWS>("GAME_PAGE_PLAYER_VIEWS", 15,
          const_cast<GAME_PAGE_PLAYER_VIEWS &>(game_page_player_views()),
             {NAMED(GAME_PAGE_PLAYER_VIEWS, ratings_summary), NAMED(GAME_PAGE_PLAYER_VIEWS, contract),
              NAMED(GAME_PAGE_PLAYER_VIEWS, scouting), NAMED(GAME_PAGE_PLAYER_VIEWS, ratings),
              NAMED(GAME_PAGE_PLAYER_VIEWS, batting_stats), NAMED(GAME_PAGE_PLAYER_VIEWS, career_batting_stats),
              NAMED(GAME_PAGE_PLAYER_VIEWS, batting_game_log), NAMED(GAME_PAGE_PLAYER_VIEWS, career_vs_teams),
              NAMED(GAME_PAGE_PLAYER_VIEWS, batting_streaks), NAMED(GAME_PAGE_PLAYER_VIEWS, pitching_stats),
              NAMED(GAME_PAGE_PLAYER_VIEWS, career_pitching_stats), NAMED(GAME_PAGE_PLAYER_VIEWS, opponents_batting),
              NAMED(GAME_PAGE_PLAYER_VIEWS, pitching_game_log), NAMED(GAME_PAGE_PLAYER_VIEWS, pitching_streaks),
              NAMED(GAME_PAGE_PLAYER_VIEWS, fielding_stats), NAMED(GAME_PAGE_PLAYER_VIEWS, history),
              NAMED(GAME_PAGE_PLAYER_VIEWS, show_message), NAMED(GAME_PAGE_PLAYER_VIEWS, reset_filters)}),
    entry<GAME_PARTS>("GAME_PARTS", 11, const_cast<GAME_PARTS &>(game_parts()),
             {NAMED(GAME_PARTS, draw_weather), NAMED(GAME_PARTS, set_up_game_roster),
              NAMED(GAME_PARTS, mark_league_leaders), NAMED(GAME_PARTS, write_replay_file),
              NAMED(GAME_PARTS, check_game_roster), NAMED(GAME_PARTS, set_starting_pitcher),
              NAMED(GAME_PARTS, choose_starting_pitcher), NAMED(GAME_PARTS, build_game_lineup),
              NAMED(GAME_PARTS, check_manager_lineup), NAMED(GAME_PARTS, complete_computer_lineup),
              NAMED(GAME_PARTS, register_starting_pitchers), NAMED(GAME_PARTS, register_starting_lineups),
              NAMED(GAME_PARTS, compute_attendance_and_gate), NAMED(GAME_PARTS, write_box_score),
              NAMED(GAME_PARTS, write_game_log_file), NAMED(GAME_PARTS, fielding_side_substitutions),
              NAMED(GAME_PARTS, batting_side_substitutions), NAMED(GAME_PARTS, decide_pitching_order),
              NAMED(GAME_PARTS, decide_alignment), NAMED(GAME_PARTS, decide_pa_outcome),
              NAMED(GAME_PARTS, draw_batted_ball), NAMED(GAME_PARTS, choose_fielder),
              NAMED(GAME_PARTS, set_ball_speed), NAMED(GAME_PARTS, set_fielder_range),
              NAMED(GAME_PARTS, assign_outfield_backup), NAMED(GAME_PARTS, decide_batting_order),
              NAMED(GAME_PARTS, introduce_players), NAMED(GAME_PARTS, introduce_players_in_log),
              NAMED(GAME_PARTS, check_balk_and_pickoff), NAMED(GAME_PARTS, build_next_pitch),
              NAMED(GAME_PARTS, process_play), NAMED(GAME_PARTS, check_weather), NAMED(GAME_PARTS, count_pitch),
              NAMED(GAME_PARTS, record_replay_frame), NAMED(GAME_PARTS, credit_delayed_earned_runs),
              NAMED(GAME_PARTS, score_runners), NAMED(GAME_PARTS, next_batter), NAMED(GAME_PARTS, change_sides),
              NAMED(GAME_PARTS, warm_up_tick), NAMED(GAME_PARTS, compute_ball_coordinates),
              NAMED(GAME_PARTS, post_game_result), NAMED(GAME_PARTS, post_game_statistics),
              NAMED(GAME_PARTS, flush_play_queues), NAMED(GAME_PARTS, wind_blows_out),
              NAMED(GAME_PARTS, wind_blows_in)},
             read_owner_defaults<GAME_PARTS, default_game_parts>),
    entry<GLOBAL_COMMAND_LINK>("GLOBAL_COMMAND_LINK", 16, global_command_link,
             {NAMED(GLOBAL_COMMAND_LINK, open_team_page), NAMED(GLOBAL_COMMAND_LINK, open_player_page),
              NAMED(GLOBAL_COMMAND_LINK, open_player_action_menu), NAMED(GLOBAL_COMMAND_LINK, open_defined_page),
              NAMED(GLOBAL_COMMAND_LINK, pass_to_page), NAMED(GLOBAL_COMMAND_LINK, open_coach_page),
              NAMED(GLOBAL_COMMAND_LINK, open_coach_action_menu), NAMED(GLOBAL_COMMAND_LINK, open_nation_page),
              NAMED(GLOBAL_COMMAND_LINK, open_own_manager_page), NAMED(GLOBAL_COMMAND_LINK, open_manager_page),
              NAMED(GLOBAL_COMMAND_LINK, open_report_in_web_browser), NAMED(GLOBAL_COMMAND_LINK, simulate_next_week),
              NAMED(GLOBAL_COMMAND_LINK, simulate_next_month), NAMED(GLOBAL_COMMAND_LINK, simulate_next_year),
              NAMED(GLOBAL_COMMAND_LINK, simulate_to_end_of_playoffs), NAMED(GLOBAL_COMMAND_LINK, simulate_to_event),
              NAMED(GLOBAL_COMMAND_LINK, open_sim_dialog), NAMED(GLOBAL_COMMAND_LINK, open_help_topic),
              NAMED(GLOBAL_COMMAND_LINK, go_back), NAMED(GLOBAL_COMMAND_LINK, go_back_one_step),
              NAMED(GLOBAL_COMMAND_LINK, open_page_by_number), NAMED(GLOBAL_COMMAND_LINK, open_web_address),
              NAMED(GLOBAL_COMMAND_LINK, post_to_first_network), NAMED(GLOBAL_COMMAND_LINK, post_to_second_network),
              NAMED(GLOBAL_COMMAND_LINK, open_city_map), NAMED(GLOBAL_COMMAND_LINK, open_contract_page),
              NAMED(GLOBAL_COMMAND_LINK, open_league_home_page), NAMED(GLOBAL_COMMAND_LINK, simulate_to_game),
              NAMED(GLOBAL_COMMAND_LINK, start_real_time_day), NAMED(GLOBAL_COMMAND_LINK, finish_real_time_day),
              NAMED(GLOBAL_COMMAND_LINK, open_browser_page)},
             read_owner_defaults<GLOBAL_COMMAND_LINK, default_global_command_link>),
    entry<HISTORICAL_TEAM_DIALOG_LINK>("HISTORICAL_TEAM_DIALOG_LINK", 29, historical_team_dialog_link,
             {NAMED(HISTORICAL_TEAM_DIALOG_LINK, open), NAMED(HISTORICAL_TEAM_DIALOG_LINK, selected_team_id)}),
    with_array(entry<HISTORY_CONTENT_WRITERS, HISTORY_TYPE_COUNT>(
                   "HISTORY_CONTENT_WRITERS", 33, history_content_writers, {NAMED(HISTORY_CONTENT_WRITERS, stat_title)},
                   read_owner_defaults<HISTORY_CONTENT_WRITERS, landed_history_content_writers>),
               "by_type", offsetof(HISTORY_CONTENT_WRITERS, by_type), HISTORY_TYPE_COUNT),
    entry<HTTP_TRANSFER_HOOKS>("HTTP_TRANSFER_HOOKS", 36, const_cast<HTTP_TRANSFER_HOOKS &>(http_transfer_hooks()),
             {NAMED(HTTP_TRANSFER_HOOKS, now_ms), NAMED(HTTP_TRANSFER_HOOKS, pump_step),
              NAMED(HTTP_TRANSFER_HOOKS, pause_ms)}),
    entry<LIVE_GAME_LINK>("LIVE_GAME_LINK", 15, const_cast<LIVE_GAME_LINK &>(live_game_link()),
             {NAMED(LIVE_GAME_LINK, control_setting), NAMED(LIVE_GAME_LINK, pitcher_warmup_setting),
              NAMED(LIVE_GAME_LINK, hold_orders_setting), NAMED(LIVE_GAME_LINK, short_pbp_mode),
              NAMED(LIVE_GAME_LINK, current_game_page), NAMED(LIVE_GAME_LINK, set_question_flag),
              NAMED(LIVE_GAME_LINK, rebuild_strategy_menus), NAMED(LIVE_GAME_LINK, pbp_step),
              NAMED(LIVE_GAME_LINK, step_back_pbp_counter)}),
    entry<ONLINE_SERVER_LINK>("ONLINE_SERVER_LINK", 36, online_server_link,
             {NAMED(ONLINE_SERVER_LINK, release_dfa)}),
    entry<PERSON_ID_LOOKUP>("PERSON_ID_LOOKUP", 6, const_cast<PERSON_ID_LOOKUP &>(person_id_lookup()),
             {NAMED(PERSON_ID_LOOKUP, is_player), NAMED(PERSON_ID_LOOKUP, is_coach)}),
    entry<PICTURE_ROUTINES>("PICTURE_ROUTINES", 26, picture_routines,
             {NAMED(PICTURE_ROUTINES, update_player_pictures), NAMED(PICTURE_ROUTINES, generate_faces),
              NAMED(PICTURE_ROUTINES, update_coach_pictures), NAMED(PICTURE_ROUTINES, reset_coach_pictures),
              NAMED(PICTURE_ROUTINES, update_manager_pictures), NAMED(PICTURE_ROUTINES, reset_manager_pictures),
              NAMED(PICTURE_ROUTINES, scan_bb_card_files)}),
    entry<PLAY_PARTS>("PLAY_PARTS", 11, const_cast<PLAY_PARTS &>(play_parts()),
             {NAMED(PLAY_PARTS, play_outcome), NAMED(PLAY_PARTS, play_intentional_walk), NAMED(PLAY_PARTS, play_bunt),
              NAMED(PLAY_PARTS, introduce_players), NAMED(PLAY_PARTS, play_steal),
              NAMED(PLAY_PARTS, play_wild_pitch_or_passed_ball), NAMED(PLAY_PARTS, try_foul_pop_error),
              NAMED(PLAY_PARTS, play_foul_ball), NAMED(PLAY_PARTS, try_relay_throw_error),
              NAMED(PLAY_PARTS, try_outfield_error), NAMED(PLAY_PARTS, try_fielding_error),
              NAMED(PLAY_PARTS, try_throwing_error), NAMED(PLAY_PARTS, try_catching_error),
              NAMED(PLAY_PARTS, play_rare_play), NAMED(PLAY_PARTS, check_play_injury),
              NAMED(PLAY_PARTS, replace_injured_player), NAMED(PLAY_PARTS, ask_manager_question),
              NAMED(PLAY_PARTS, set_defensive_lineup), NAMED(PLAY_PARTS, fill_empty_lineup_slot),
              NAMED(PLAY_PARTS, warm_up_bullpen), NAMED(PLAY_PARTS, attempt_steals), NAMED(PLAY_PARTS, has_substitute),
              NAMED(PLAY_PARTS, player_must_leave)},
             read_owner_defaults<PLAY_PARTS, default_play_parts>),
    entry<POST_GAME_NEWS_LINK>("POST_GAME_NEWS_LINK", 14, const_cast<POST_GAME_NEWS_LINK &>(post_game_news_link()),
             {NAMED(POST_GAME_NEWS_LINK, send), NAMED(POST_GAME_NEWS_LINK, send_league_record_message),
              NAMED(POST_GAME_NEWS_LINK, send_league_champion_message),
              NAMED(POST_GAME_NEWS_LINK, send_association_champion_message)}),
    with_array(entry<REPORT_PAGE_WRITERS, REPORT_KEY_COUNT>(
                   "REPORT_PAGE_WRITERS", 31, report_page_writers, {NAMED(REPORT_PAGE_WRITERS, history)},
                   read_owner_defaults<REPORT_PAGE_WRITERS, landed_report_page_writers>),
               "by_key", offsetof(REPORT_PAGE_WRITERS, by_key), REPORT_KEY_COUNT),
    entry<TOP_BAR_LINK>("TOP_BAR_LINK", 16, const_cast<TOP_BAR_LINK &>(top_bar_link()),
             {NAMED(TOP_BAR_LINK, date_text), NAMED(TOP_BAR_LINK, open_search),
              NAMED(TOP_BAR_LINK, open_select_manager), NAMED(TOP_BAR_LINK, reply_to_dialog),
              NAMED(TOP_BAR_LINK, can_step_history), NAMED(TOP_BAR_LINK, step_history),
              NAMED(TOP_BAR_LINK, score_ticker_text)}),
    entry<TXT_FILE_FOLDER_PROVIDER>("TXT_FILE_FOLDER_PROVIDER", 14,
          const_cast<TXT_FILE_FOLDER_PROVIDER &>(txt_file_folder_provider()),
             {NAMED(TXT_FILE_FOLDER_PROVIDER, get_txt_file_folder)}),
    entry<UI_GAME_HOOKS>("UI_GAME_HOOKS", 4, const_cast<UI_GAME_HOOKS &>(ui_game_hooks()),
             {NAMED(UI_GAME_HOOKS, real_time_simulation_step), NAMED(UI_GAME_HOOKS, open_help_page),
              NAMED(UI_GAME_HOOKS, page_creating), NAMED(UI_GAME_HOOKS, page_created),
              NAMED(UI_GAME_HOOKS, page_visited), NAMED(UI_GAME_HOOKS, take_help_request),
              NAMED(UI_GAME_HOOKS, has_help_system), NAMED(UI_GAME_HOOKS, help_output_folder),
              NAMED(UI_GAME_HOOKS, make_help_index), NAMED(UI_GAME_HOOKS, make_help_page),
              NAMED(UI_GAME_HOOKS, make_extra_help_page), NAMED(UI_GAME_HOOKS, make_manual_page),
              NAMED(UI_GAME_HOOKS, player_dropped), NAMED(UI_GAME_HOOKS, clear_web_image_cache),
              NAMED(UI_GAME_HOOKS, make_online_league_settings_dialog), NAMED(UI_GAME_HOOKS, poll_online_gm_request),
              NAMED(UI_GAME_HOOKS, send_online_world_data), NAMED(UI_GAME_HOOKS, take_sim_interrupt),
              NAMED(UI_GAME_HOOKS, open_interrupt_page), NAMED(UI_GAME_HOOKS, load_online_league_files)}),
    // The single hooks.
    VARIABLE_HOOK(browser_element_callback, 35),
    VARIABLE_HOOK(hyper_text_link_handler, 16),
    VARIABLE_HOOK(player_list_report_writer, 16),
    VARIABLE_HOOK(report_link_news_writer, 16),
    VARIABLE_HOOK(skin_progress_callback, 3),
    HOOK(AUTO_PLAY_DAY_STEP, set_auto_play_day_step, auto_play_day_step, 30),
    HOOK(RATING_SCALE_SOURCE, set_coach_rating_scale_source, coach_rating_scale_source, 6),
    HOOK(CONFIG_FILE_WRITE_HOOK, set_config_file_write_hook, config_file_write_hook, 1),
    HOOK(GAME_PAGE_HELP_OPENER, set_game_page_help_opener, game_page_help_opener, 15),
    HOOK(TIME_ZONE_SOURCE, set_game_time_zone_source, game_time_zone_source, 6),
    HOOK(MESSAGE_BOX_FRAME_HOOK, set_message_box_frame_hook, message_box_frame_hook, 4),
    HOOK(MESSAGE_BOX_HELP_HOOK, set_message_box_help_hook, message_box_help_hook, 4),
    HOOK(MESSAGE_BOX_PRESENTER, set_message_box_presenter, message_box_presenter, 4),
    HOOK(MSGBOX_PRESENTER, set_msgbox_presenter, msgbox_presenter, 4),
    HOOK(REAL_TIME_HIGHLIGHT_SOURCE, set_real_time_highlight_source, real_time_highlight_source, 31),
    HOOK(SPEECH_VOICE_MAKER, set_speech_voice_maker, speech_voice_maker, 15),
    HOOK(TEMPLATE_TOKEN_OBSERVER, set_template_token_observer, template_token_observer, 31),
    };
    // Handed out as a mutable reference because link_tables has to refresh some defaults in place.
    // Outside this namespace the list is reached only as const.
    return all;
}

#undef NAMED
#undef HOOK
#undef VARIABLE_HOOK

// Here for its side effect: it makes the first call of tables() part of starting the statics.
// Without it the list would be built at the first call of link_tables, and anything installed by
// then would be recorded as a default, so that is_at_default would report installed members as
// untouched. The list is never empty, so the value itself is always true.
const bool taken_at_start = !tables().empty();

// Members whose default is what the program runs, each with its reason.
struct KEPT {
    // Has to equal the name in the table's entry letter for letter. These are plain strings that
    // the compiler doesn't check, so renaming a table or hook above without changing its row here
    // makes the row stop matching, with no error.
    const char *table;
    // Either the exact name that the table gives its slot or "*". For a single hook the slot has
    // the same name as the table, and the rows below use "*" for those.
    const char *member;
    // Plain text for a reader; kept_default_reason returns it, and a result that isn't null is
    // also the sign that the member is meant to stay at its default.
    const char *reason;
};
// A member "*" names every member of the table.
const char *const OWN_FUNCTIONS = "the defaults are the owner's own functions; tests put theirs there";
// Shared by the rows whose hook only a test fills, so that the wording stays the same among them.
const char *const TEST_SEAM = "a test's seam: while none is set the program runs its own behaviour";
// Searched from the top, and the first row that fits gives the reason. GLOBAL_COMMAND_LINK has
// rows for two single members and none with "*", so its other members count as expected to be
// installed. Add a row only where running on the default is intended, since it excuses the member
// from being installed.
const KEPT KEPT_DEFAULTS[] = {
    {"LEAGUE_ALLSTAR_LINK", "create_allstar_teams",
     "the default is the league's own maker of its two teams; tests put recorders there"},
    {"AI_HISTORY_IMPORT_LINK", "get_predefined_draft_value",
     "no historical database read here carries pre-defined draft values: every player has none (0)"},
    {"GAME_PARTS", "*", OWN_FUNCTIONS},
    {"PLAY_PARTS", "*", OWN_FUNCTIONS},
    {"AUTOMATOR_SERVICES", "*", OWN_FUNCTIONS},
    {"PICTURE_ROUTINES", "*", OWN_FUNCTIONS},
    {"HISTORY_CONTENT_WRITERS", "*", OWN_FUNCTIONS},
    {"REPORT_PAGE_WRITERS", "*", OWN_FUNCTIONS},
    {"player_list_report_writer", "*", OWN_FUNCTIONS},
    {"report_link_news_writer", "*", OWN_FUNCTIONS},
    {"set_auto_play_day_step", "*", "the default is the world's day step, advance_world; tests put theirs there"},
    {"set_speech_voice_maker", "*", "null makes the real voice; tests put a silent one there"},
    {"GLOBAL_COMMAND_LINK", "pass_to_page", "null hands the command to the current page's handle, as it must"},
    {"GLOBAL_COMMAND_LINK", "open_web_address", "null opens the address with the shell's open_url_in_web_browser"},
    {"HTTP_TRANSFER_HOOKS", "*", TEST_SEAM},
    {"set_config_file_write_hook", "*", TEST_SEAM},
    {"set_message_box_frame_hook", "*", TEST_SEAM},
    {"set_template_token_observer", "*", "the template lint's observer; the program sets no tokens aside"},
    {"skin_progress_callback", "*", "set for the length of one skin load, with its progress bar"},
    {"TXT_FILE_FOLDER_PROVIDER", "*",
     "installed when a league's folders are set up (league_folders.cpp); with no league loaded there is no folder"},
};

}   // namespace

// The way in for the functions below, and the place where late defaults are put right. Call it
// once the program's statics have started: before that, an owner's defaults may not be ready even
// when asked for here.
const std::vector<LINK_TABLE> &link_tables()
{
    (void)taken_at_start;
    // Non-const on purpose: the loop writes into the defaults of the tables that have an owner
    // function. The callers receive the same list as const.
    std::vector<LINK_TABLE> &all = tables();
    // Runs at each call, which is harmless to repeat: it overwrites only the recorded defaults
    // with what the owner reports, and leaves the installed links alone. For GAME_PARTS, for
    // example, it replaces the bytes taken while the list was built, which may date from before
    // its owner had set them.
    for (LINK_TABLE &table : all)
        if (table.owner_defaults)
            table.owner_defaults(table.defaults.data());
    // A reference to the one static list, so its elements stay at the same place for the whole run
    // and callers may keep pointers to them. Their defaults may be rewritten by a later call.
    return all;
}

// Looks up whether a member may stay at its default, by table name and slot name. "PLAY_PARTS"
// with "play_bunt" meets the "*" row and gets its reason; "GLOBAL_COMMAND_LINK" with "go_back"
// passes both rows of that table and gets null. Neither argument may be null, as both go to
// strcmp.
const char *kept_default_reason(const char *table, const char *member)
{
    // The names are compared as text because a caller's pointer need not be the one stored here,
    // even for equal literals. The table name must match in any case; "*" stands in only for the
    // member.
    for (const KEPT &kept : KEPT_DEFAULTS)
        if (std::strcmp(kept.table, table) == 0
            && (std::strcmp(kept.member, "*") == 0 || std::strcmp(kept.member, member) == 0))
            return kept.reason;
    // Null tells the caller that no reason is on record, either because the member should have
    // been installed or because the name is unknown; the two cases are not told apart.
    return nullptr;
}

// Copies what is installed now, as opposed to the recorded defaults. The result is a separate copy
// that later installs don't change, which is what lets LINK_TABLES_KEPT hold on to it.
std::vector<char> LINK_TABLE::bytes() const
{
    // defaults gives the length: sizeof of the link for a struct, and one function pointer for a
    // hook. The vector must have its full size before either branch below writes to it.
    std::vector<char> now(defaults.size());
    // read_hook is asked first because hook_entry leaves installed unset; for such a hook the
    // getter is the only way to the value. Tables from entry and variable_hook take the other
    // branch.
    if (read_hook)
        read_hook(now.data());
    else
        std::memcpy(now.data(), installed, now.size());
    // Has the layout of defaults, so the two can be compared slot by slot at the same offsets.
    return now;
}

// The reverse of bytes: writes a whole table back. It is const because the record itself doesn't
// change, only the link or hook it refers to, so it can be called on the const list that
// link_tables returns.
void LINK_TABLE::set_bytes(const std::vector<char> &bytes) const
{
    // A buffer of the wrong length is ignored without a message and nothing is written. A shorter
    // one would otherwise be read past its end, and a longer one would be written past the end of
    // the link.
    if (bytes.size() != defaults.size())
        return;
    // Follows the same split as bytes: a hook is set through its owner, anything else is
    // overwritten in memory. The const_cast in the second case relies on the object behind
    // installed not being declared const, even where its owner hands it out as const.
    if (write_hook)
        write_hook(bytes.data());
    else
        std::memcpy(const_cast<void *>(installed), bytes.data(), bytes.size());
}

// Puts one member back to its default and leaves its neighbours as installed, by reading the whole
// table, changing one slot and writing it back. Take the table from link_tables, so that an
// owner's late defaults have been read in before they are used here.
void LINK_TABLE::reset_member(int member) const
{
    // An index outside 0 to member_count - 1 does nothing. The check for negative values has to
    // come before the cast to size_t, which would turn -1 into a huge offset.
    if (member < 0 || member >= member_count)
        return;
    // Starts from the installed values and not from defaults, because set_bytes replaces the whole
    // table; starting from defaults would undo the installs of the other members too.
    std::vector<char> now = bytes();
    // The slot number times the size of one function pointer: with 8-byte pointers, member 3
    // starts at byte 24. A single hook has only member 0, at byte 0.
    const size_t at = static_cast<size_t>(member) * sizeof(MEMBER);
    // Both buffers have the same layout, so one offset serves for source and target, and exactly
    // one pointer is replaced.
    std::memcpy(now.data() + at, defaults.data() + at, sizeof(MEMBER));
    // Going through set_bytes makes this work for a hook as well, whose setter is then called with
    // the default value.
    set_bytes(now);
}

// Compares by value and keeps no record of installs: a member that was given the very function it
// had as its default still counts as being at its default.
bool LINK_TABLE::is_at_default(int member) const
{
    // An index outside the table answers false, so a caller can't take a member that doesn't exist
    // for one that was left uninstalled.
    if (member < 0 || member >= member_count)
        return false;
    // The same slot arithmetic as in reset_member; the two have to agree on it, so that a member
    // that was just reset reads as default here.
    const size_t at = static_cast<size_t>(member) * sizeof(MEMBER);
    // The temporary that bytes returns lives until the end of this whole expression, so the
    // pointer into it is valid during memcmp. Each query copies the full table, or calls the
    // hook's getter, so the answer is always current.
    return std::memcmp(bytes().data() + at, defaults.data() + at, sizeof(MEMBER)) == 0;
}

// Names a slot for the report and for lookups with kept_default_reason. The pointer refers to a
// literal or to a string kept by with_array, so the caller needn't copy or free it.
const char *LINK_TABLE::member_name(int member) const
{
    // Checked against the names list itself, because that is what is indexed below. An index
    // outside it gives an empty string and not null, so the result can go straight into a
    // std::string.
    if (member < 0 || member >= static_cast<int>(member_names.size()))
        return "";
    // The cast only matches the vector's index type; negative values have been turned away above.
    return member_names[static_cast<size_t>(member)];
}

// Records the installed state of each table and hook for as long as this object lives. A test can
// then install or reset what it likes, and leaving the scope undoes it, also when the scope is
// left by an exception that is caught further out.
LINK_TABLES_KEPT::LINK_TABLES_KEPT()
{
    // One buffer for each table, in list order and with no name stored beside it. The position is
    // the only link between a snapshot and its table.
    for (const LINK_TABLE &table : link_tables())
        kept.push_back(table.bytes());
}

// Writes the recorded state back, overwriting whatever was installed in between. Objects in nested
// scopes are destroyed in reverse order, so the inner one restores its state first and the outer
// one then returns to the earlier state.
LINK_TABLES_KEPT::~LINK_TABLES_KEPT()
{
    // The same static list as in the constructor, in the same order, so index t means the same
    // table in both places. This local name hides the function tables() in here.
    const std::vector<LINK_TABLE> &tables = link_tables();
    // The second bound keeps the index inside the list whatever the number of snapshots. Hooks are
    // restored through their setters, so the owners of those setters must still be usable when
    // this object is destroyed.
    for (size_t t = 0; t < kept.size() && t < tables.size(); ++t)
        tables[t].set_bytes(kept[t]);
}

// Lists the members whose value now equals their default. Members with a row in KEPT_DEFAULTS are
// included too, so a caller that wants only the unexpected ones has to ask kept_default_reason
// about each. Called before the program's installs it would list practically the whole set of
// members.
std::vector<LINK_MEMBER> links_at_default()
{
    // Filled table by table and in slot order within a table. links_at_default_text relies on this
    // grouping to print each table's name once.
    std::vector<LINK_MEMBER> members;
    // link_tables has refreshed the owners' defaults before the loop starts, so the comparison
    // uses their final values.
    for (const LINK_TABLE &table : link_tables())
        for (int member = 0; member < table.member_count; ++member)
            if (table.is_at_default(member))
                members.push_back({table.name, member, table.subsystem, table.member_name(member)});
    // The entries carry pointers to names held by the program's static list, so they stay valid
    // after this vector is copied or the loop's table is out of scope.
    return members;
}

// Formats that list on one line. If only the two members of AI_TEAM_LINK and the one of
// EXPORT_DUMPS_LINK were at their defaults, the text would be "AI_TEAM_LINK (13):
// get_affiliates_by_level has_affiliates; EXPORT_DUMPS_LINK (37): run_automatic_dumps".
std::string links_at_default_text()
{
    // Stays empty when no member is at its default, so an empty result means that nothing is left
    // to report.
    std::string text;
    // The table whose heading was written last; null until the first one, which both forces that
    // heading and leaves out the separator in front of it.
    const char *last = nullptr;
    // The list returned here is a temporary that the range-for keeps alive until the loop ends, so
    // the references to its elements are good throughout.
    for (const LINK_MEMBER &member : links_at_default()) {
        // A new heading is due when the name differs from the previous member's. Null has to be
        // tested first, since strcmp may not be given it. Members of one table must be adjacent,
        // or its heading would appear more than once.
        if (!last || std::strcmp(last, member.table) != 0) {
            // The "; " stands before each heading but the first, so the text neither starts nor
            // ends with a separator. The std::string in the middle is needed because two plain C
            // strings can't be joined with +.
            text += (last ? "; " : "") + std::string(member.table) + " (" + std::to_string(member.subsystem) + "):";
            // Only the pointer is kept, not the text. It stays usable in the next rounds because
            // table names are literals and don't belong to the list being walked.
            last = member.table;
        }
        // The space goes in front of each name, which also separates the first one from the colon
        // of its heading and leaves none at the end of the line.
        text += " " + std::string(member.name);
    }
    // One line without a line break at the end, so the caller can put it into a log line or a
    // test's message as it is.
    return text;
}
