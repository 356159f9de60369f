// news.h - what the model uses of the mail, news and storylines subsystem
// before that subsystem exists.
#pragma once

#include <cstdint>
#include <memory>

#include "model/world/ongoing_story.h"
#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

// ---- The storyline engine. The running stories are stored in the world
// record (model/world/ongoing_story.h); the storylines themselves, their
// files and the running of stories belong to the news area.
class DATABASE;
class LEAGUE;
class LEAGUE_SAVE_WRITER;

// STORYLINE_ENGINE_BASE: what the model stores and reads of the league's
// storyline engine, and the operations the model calls on it. The news
// area's STORYLINE_ENGINE derives from it; the model names only this class,
// which is why the engine has a base and virtual operations at all. Each
// default is the answer of an engine without storylines.
class STORYLINE_ENGINE_BASE {
public:
    explicit STORYLINE_ENGINE_BASE(DATABASE *owner) : database(owner) {}
    virtual ~STORYLINE_ENGINE_BASE() = default;
    STORYLINE_ENGINE_BASE(const STORYLINE_ENGINE_BASE &) = delete;
    STORYLINE_ENGINE_BASE &operator=(const STORYLINE_ENGINE_BASE &) = delete;

    // Empties the lists; the counters and the active flag stay.
    virtual void reset() { clear_ongoing_stories(); }
    // The statistics files of the storyline trace; false when there is
    // nothing to write or a file could not be made.
    virtual bool write_debug_stats() { return false; }
    // The unfinished stories, of that storyline only when an id is given
    // (exact comparison).
    virtual int32_t count_running_stories(const char *storyline_id) const;
    // Starts a storyline for the event (0: a random one) with the league as
    // the first subject pair; true when one started.
    virtual bool start_storyline(int32_t, DATABASE *, LEAGUE *, const STORYLINE_SUBJECT_PAIRS &) { return false; }
    // True when it advanced one story due on the date; a story advances at
    // most once per date.
    virtual bool proceed_due_stories(const CALENDAR_DATE &) { return false; }
    // The prepared article's consequences, then its message.
    virtual void apply_storyline_consequences(DATABASE *) {}
    virtual void create_storyline_msg(DATABASE *) {}

    void clear_ongoing_stories() { ongoing_stories.clear(); }

    DATABASE *database = nullptr;
    // The last story number given; stored in the world record.
    int32_t story_counter = 0;
    // While false no storyline is started, chosen or advanced (a new game
    // clears it while it is built).
    bool is_active = true;
    // The running stories, finished ones included until the next reset or
    // load; the world's reader clears them before it reads its own.
    OWNED_PTRARRAY<ONGOING_STORY> ongoing_stories;
};

// The database makes its engine through this link. Default: the base,
// which has no storylines.
struct STORYLINE_ENGINE_LINK {
    std::unique_ptr<STORYLINE_ENGINE_BASE> (*create_storyline_engine)(DATABASE *database);
};

extern STORYLINE_ENGINE_LINK storyline_engine_link;

// Null, or a null member, puts the default back.
void install_storyline_engine_link(const STORYLINE_ENGINE_LINK *link);

// storylines.dat, read and written by the news area. Default: nothing is
// read or written and both succeed.
struct STORYLINE_FILES_LINK {
    bool (*load_storylines)(DATABASE *database);
    // Through the league save's writer when one is given, otherwise in place.
    bool (*save_storylines)(DATABASE *database, LEAGUE_SAVE_WRITER *writer);
};

extern STORYLINE_FILES_LINK storyline_files_link;

// Null, or a null member, puts the default back.
void install_storyline_files_link(const STORYLINE_FILES_LINK *link);
// ---- end of the storyline engine block

// ---- Playoff mail and storyline triggers.
class ASSOCIATION;
class LEAGUE;
class TEAM;

// Storyline trigger codes the leagues fire.
constexpr int32_t STORYLINE_PLAYOFF_ENDS = 42;
// The kind of subject a team is, until the storylines name their kinds.
constexpr int32_t STORYLINE_SUBJECT_TEAM = 1;

// One subject of a storyline trigger: its kind and the id it names.
struct STORYLINE_SUBJECT {
    int32_t kind = 0;
    int32_t id = 0;
};

// Defaults: no mail is sent and no storyline fires.
struct NEWS_PLAYOFF_LINK {
    // "Please Set Your Playoff Roster!" to the team's human manager; the
    // association is null for a league's own playoffs.
    void (*send_set_playoff_roster_message)(TEAM *team, const ASSOCIATION *association);
    // Up to three subjects.
    void (*trigger_storyline_event)(int32_t event_code, DATABASE *database, LEAGUE *league,
                                    const STORYLINE_SUBJECT *subjects, int subject_count);
};

extern NEWS_PLAYOFF_LINK news_playoff_link;

// Null, or a null member, puts the default back.
void install_news_playoff_link(const NEWS_PLAYOFF_LINK *link);
// ---- end of the playoff mail block

// ---- Storyline triggers. The storylines install their trigger; until
// then no event fires anything.
class LEAGUE;
class PERSON;

// The storyline event codes the model fires.
constexpr int STORYLINE_EVENT_HALL_OF_FAME_INDUCTION = 38;
constexpr int32_t STORYLINE_EVENT_PLAYER_RETIRES = 45;
constexpr int32_t STORYLINE_RETIRED_PLAYER_BECOMES_COACH = 73;
constexpr int32_t STORYLINE_RETIRED_PLAYER_BECOMES_MANAGER = 74;

struct STORYLINE_TRIGGER_LINK {
    // (event code, database, league, subject person, a number, second
    // person, a number); the numbers are 0 and the second person null where
    // the event has none.
    void (*trigger_storyline_event)(int32_t event_code, DATABASE *database, const LEAGUE *league,
                                    PERSON *subject, int32_t number_1, PERSON *second, int32_t number_2);
};

inline void default_trigger_storyline_event(int32_t, DATABASE *, const LEAGUE *, PERSON *, int32_t, PERSON *,
                                            int32_t)
{
}

inline STORYLINE_TRIGGER_LINK storyline_trigger_link = {default_trigger_storyline_event};
// ---- end of the storyline triggers block

// ---- Injury and suspension mail and news. The mail subsystem installs its
// senders; until then nothing is sent.
class PLAYER;

struct NEWS_INJURY_LINK {
    // (player, team, 0, illness, the incident text)
    void (*send_injury_report_message)(PLAYER *player, TEAM *team, int32_t unused, bool illness, const char *text);
    void (*send_injury_news_message)(PLAYER *player, TEAM *team);        // a serious injury diagnosed
    void (*send_injury_diagnosis_message)(PLAYER *player, TEAM *team);   // the trainer's mail
    void (*send_injury_setback_news_message)(PLAYER *player, TEAM *team);
    void (*send_injury_setback_message)(PLAYER *player, TEAM *team);     // the trainer's mail
    void (*send_drug_suspension_message)(PLAYER *player, TEAM *team);
};

inline constexpr NEWS_INJURY_LINK DEFAULT_NEWS_INJURY_LINK = {
    [](PLAYER *, TEAM *, int32_t, bool, const char *) {}, [](PLAYER *, TEAM *) {}, [](PLAYER *, TEAM *) {},
    [](PLAYER *, TEAM *) {}, [](PLAYER *, TEAM *) {}, [](PLAYER *, TEAM *) {},
};

// Tests put recorders in its members and DEFAULT_NEWS_INJURY_LINK back.
inline NEWS_INJURY_LINK news_injury_link = DEFAULT_NEWS_INJURY_LINK;
// ---- end of the injury and suspension block

// ---- A player's trade request. The mail installs the message ("Personal
// Message from " to the team's human manager); until then none is sent.
class HUMAN_MANAGER;

constexpr int32_t STORYLINE_TRADE_DEMAND = 16;

struct NEWS_TRADE_REQUEST_LINK {
    void (*send_trade_request_message)(PLAYER *player, HUMAN_MANAGER *manager);
};

inline void default_send_trade_request_message(PLAYER *, HUMAN_MANAGER *) {}

inline NEWS_TRADE_REQUEST_LINK news_trade_request_link = {default_send_trade_request_message};
// ---- end of the trade request block

// ---- Contract mail and news. The mail installs them; until then nothing
// is sent.
class CONTRACT_OFFER;
class TEAM;

struct NEWS_CONTRACT_LINK {
    // The news of a star's contract offer (signed clear) or signing, in the
    // offering team's league; an extension when the offer's kind is set.
    void (*send_contract_offer_news)(CONTRACT_OFFER *offer, PLAYER *player, LEAGUE *league, bool signed_now);
    // A free agent's reply letter to the offering team.
    void (*send_contract_offer_reply_message)(PLAYER *player, TEAM *team, LEAGUE *league, CONTRACT_OFFER *offer);
    // The team's best offer was outbid by the new one.
    void (*send_outbid_message)(PLAYER *player, TEAM *team, LEAGUE *league, CONTRACT_OFFER *new_offer,
                                CONTRACT_OFFER *old_offer);
    // The player's thanks to the manager of the team he signed with.
    void (*send_minor_league_thanks_message)(PLAYER *player, TEAM *team, LEAGUE *league, CONTRACT_OFFER *offer);
    // The player the team offered a contract signed with another team.
    void (*send_player_signed_elsewhere_message)(TEAM *team, PLAYER *player, TEAM *signing_team);
};

inline constexpr NEWS_CONTRACT_LINK DEFAULT_NEWS_CONTRACT_LINK = {
    [](CONTRACT_OFFER *, PLAYER *, LEAGUE *, bool) {},
    [](PLAYER *, TEAM *, LEAGUE *, CONTRACT_OFFER *) {},
    [](PLAYER *, TEAM *, LEAGUE *, CONTRACT_OFFER *, CONTRACT_OFFER *) {},
    [](PLAYER *, TEAM *, LEAGUE *, CONTRACT_OFFER *) {},
    [](TEAM *, PLAYER *, TEAM *) {},
};

// Tests put recorders in its members and DEFAULT_NEWS_CONTRACT_LINK back.
inline NEWS_CONTRACT_LINK news_contract_link = DEFAULT_NEWS_CONTRACT_LINK;
// ---- end of the contract mail block

// ---- Mails of roster moves. Defaults send nothing.
class HUMAN_MANAGER;
class TEAM;

struct NEWS_ROSTER_MAIL_LINK {
    // The free agent signed by signing_team, owed to former_team. Round 0:
    // a compensation pick without a round.
    void (*send_compensation_pick_lost_message)(PLAYER *player, TEAM *signing_team, TEAM *former_team,
                                                int32_t round);
    void (*send_compensation_pick_received_message)(PLAYER *player, TEAM *signing_team, TEAM *former_team,
                                                    int32_t round);
    void (*send_gm_fired_message)(TEAM *team, HUMAN_MANAGER *manager);
};

extern NEWS_ROSTER_MAIL_LINK news_roster_mail_link;

// Null, or a null member, puts the default back.
void install_news_roster_mail_link(const NEWS_ROSTER_MAIL_LINK *link);
// ---- end of the roster mails' block

// ---- League announcements. The mail installs them; until then nothing is
// sent.
struct NEWS_LEAGUE_LINK {
    // The new international free agents, one line each, to a human team.
    void (*send_international_free_agents_message)(TEAM *team, const char *players_text);
};

inline void default_send_international_free_agents_message(TEAM *, const char *) {}

inline NEWS_LEAGUE_LINK news_league_link = {default_send_international_free_agents_message};
// ---- end of the league announcements

// ---- The "Top 100 Prospects List Published" message. Default: none sent.
class PTRARRAY;

struct NEWS_PROSPECTS_LINK {
    // The ranked prospects, best first; nothing for an empty list.
    void (*send_top_prospects_message)(PTRARRAY *prospects, LEAGUE *league);
};

extern NEWS_PROSPECTS_LINK news_prospects_link;

// Null, or a null member, puts the default back.
void install_news_prospects_link(const NEWS_PROSPECTS_LINK *link);
// ---- end of the prospects message block

// ---- Mail of the day step's staff, retirement and league passes. The news
// area installs the composers; each default sends nothing (the summary is
// empty, and an event type has no storyline code).
class COACH;
class SCOUTING_REPORT;
struct SCHEDULE_SERIES;

struct NEWS_STAFF_LINK {
    // Reaction 0..5 of a coach to the team's job offer, to its manager.
    void (*send_offer_reaction_message)(TEAM *team, COACH *coach, int32_t reaction) = [](TEAM *, COACH *, int32_t) {};
    // A scout's finished report on one player.
    void (*send_scouting_report_message)(PLAYER *player, COACH *scout,
                                         SCOUTING_REPORT *report) = [](PLAYER *, COACH *, SCOUTING_REPORT *) {};
    // The scouting director's report on the opponent of a series starting today.
    void (*send_opponent_scouting_report)(COACH *director,
                                          const SCHEDULE_SERIES *series) = [](COACH *, const SCHEDULE_SERIES *) {};
};

struct NEWS_RETIREMENT_LINK {
    // The career summary of a player's retirement line; the league
    // defaults to his.
    VOND_STRING (*get_career_summary_text)(PLAYER *player, LEAGUE *league) = [](PLAYER *, LEAGUE *) {
        return VOND_STRING("");
    };
    // The team's retiring players, one line each, to its manager (or its
    // parent's).
    void (*send_players_retiring_message)(const char *list_text, TEAM *team) = [](const char *, TEAM *) {};
    void (*send_staff_retires_message)(TEAM *team, PERSON *person) = [](TEAM *, PERSON *) {};
};

struct NEWS_DAY_LINK {
    // A team's job offer to an unemployed human manager.
    void (*send_job_offer_message)(HUMAN_MANAGER *manager, TEAM *team) = [](HUMAN_MANAGER *, TEAM *) {};
    // The league news of a league event that started today.
    void (*send_league_event_message)(int32_t event_type, LEAGUE *league) = [](int32_t, LEAGUE *) {};
    // Mondays: "Weekly Team Power Rankings" and the RUV stats column.
    void (*send_power_rankings_message)(LEAGUE *league) = [](LEAGUE *) {};
    void (*send_ruv_stats_message)(LEAGUE *league) = [](LEAGUE *) {};
    // The storyline event a league event fires; -1 for none.
    int32_t (*league_event_trigger_code)(int32_t event_type) = [](int32_t) { return int32_t{-1}; };
};

// Tests put recorders in their members and a default-made link back.
inline NEWS_STAFF_LINK news_staff_link;
inline NEWS_RETIREMENT_LINK news_retirement_link;
inline NEWS_DAY_LINK news_day_link;
// ---- end of the day step's mail block
