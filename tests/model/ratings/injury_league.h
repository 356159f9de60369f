// injury_league.h - the recording league with an injury table, an
// off-field table, a human manager on the first team and recorders in the
// injury mail link, for the daily update's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/injury.h"
#include "model/world/off_field_injury.h"
#include "model/world/sim_interrupt.h"
#include "support/buffered_txt_lines.h"
#include "support/recording_league.h"

// Injury ids of the table.
constexpr int32_t FLU = 1;
constexpr int32_t HEAD_COLD = 2;   // may be day-to-day
constexpr int32_t UNDISCLOSED = 3;
constexpr int32_t SPRAINED_ANKLE = 4;   // a leg injury
constexpr int32_t SORE_ELBOW = 5;       // an arm injury

struct SENT_INJURY_MAIL {
    std::string kind;
    int32_t player_id;
    int32_t team_id;
    bool illness;
    std::string text;
};

inline std::vector<SENT_INJURY_MAIL> &sent_injury_mails()
{
    static std::vector<SENT_INJURY_MAIL> mails;
    return mails;
}

// kind_column: the file column (5..9) of the kind flag; 0 none.
inline void add_injury_record(DATABASE &database, int32_t shortest, int32_t longest, int32_t day_to_day_base,
                              int kind_column, int32_t category, const char *name)
{
    auto injury = std::make_unique<INJURY>();
    injury->value_1 = shortest;
    injury->value_2 = longest;
    injury->value_3 = day_to_day_base;
    injury->value_10 = category;
    injury->value_13 = 1;
    injury->flag_column_5 = kind_column == 5;
    injury->flag_column_6 = kind_column == 6;
    injury->flag_column_9 = kind_column == 9;
    injury->name.set(name);
    injury->injury_record_id = database.injury_types.count() + 1;
    database.injury_types.add(std::move(injury));
}

inline void add_incident(DATABASE &database, uint8_t kind, uint8_t short_only, const char *text)
{
    auto incident = std::make_unique<OFF_FIELD_INJURY>();
    incident->kind = kind;
    incident->short_only = short_only;
    incident->text.set(text);
    database.off_field_injury_types.add(std::move(incident));
}

// Illnesses are kind 5 only; off the field a player is hurt in a car
// (the undisclosed injury) or on the stairs (a leg injury, kind 2).
inline void add_injury_tables(DATABASE &database)
{
    add_injury_record(database, 1, 14, 0, 9, 4, "flu");
    add_injury_record(database, 1, 14, 5, 9, 4, "head cold");
    add_injury_record(database, 1, 400, 0, 0, 4, "undisclosed injury");
    add_injury_record(database, 1, 400, 0, 6, 2, "sprained ankle");
    add_injury_record(database, 1, 400, 0, 5, 1, "sore elbow");
    add_incident(database, 6, 0, "in a car accident");
    add_incident(database, 2, 1, "slipping on the stairs");
}

class InjuryLeagueFixture : public RecordingLeagueFixture {
protected:
    InjuryLeagueFixture()
    {
        add_injury_tables(database);
        auto manager = std::make_unique<HUMAN_MANAGER>();
        manager->team_id = EAST_TEAM;
        database.add_human_manager(std::move(manager));
        database.active_human_manager = database.human_managers.get(0);
        team(EAST_TEAM).human_team = 1;
        team(EAST_TEAM).human_id = database.active_human_manager->player_id;
        install_recorders();
        install_empty_txt_file_cache();
    }
    ~InjuryLeagueFixture() override
    {
        news_injury_link = DEFAULT_NEWS_INJURY_LINK;
        sent_injury_mails().clear();
        request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
        app_state.txt_file_cache.reset();
    }

    static void record(const char *kind, PLAYER *player, TEAM *to_team, bool illness = false, const char *text = "")
    {
        sent_injury_mails().push_back(
            {kind, player ? player->player_id : 0, to_team ? to_team->team_id : 0, illness, text ? text : ""});
    }

    static void install_recorders()
    {
        news_injury_link.send_injury_report_message = [](PLAYER *player, TEAM *to_team, int32_t, bool illness,
                                                         const char *text) {
            record("report", player, to_team, illness, text);
        };
        news_injury_link.send_injury_news_message = [](PLAYER *p, TEAM *t) { record("news", p, t); };
        news_injury_link.send_injury_diagnosis_message = [](PLAYER *p, TEAM *t) { record("diagnosis", p, t); };
        news_injury_link.send_injury_setback_news_message = [](PLAYER *p, TEAM *t) { record("setback news", p, t); };
        news_injury_link.send_injury_setback_message = [](PLAYER *p, TEAM *t) { record("setback", p, t); };
        news_injury_link.send_drug_suspension_message = [](PLAYER *p, TEAM *t) { record("suspension", p, t); };
    }

    // An injury as the engine leaves it: diagnosed, starting today.
    static void injure(PLAYER &player, int32_t injury_id, int days)
    {
        player.injury_is_injured = 1;
        player.injury_id = injury_id;
        player.injury_left = static_cast<int16_t>(days);
        player.injury_length = static_cast<int16_t>(days);
    }

    // A doctor for the team's organization with this skill for every kind.
    void hire_doctor(int32_t team_id, int16_t skill)
    {
        auto doctor = std::make_unique<COACH>();
        doctor->heal_arms = doctor->heal_legs = doctor->heal_back = doctor->heal_other = skill;
        COACH *added = doctor.get();
        database.add_coach(std::move(doctor));
        team(team_id).doctor = added->player_id;
    }

    static std::string interrupt_message() { return get_sim_interrupt().message.c_str(); }
};
