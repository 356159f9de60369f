// staff_fixture.h - the organisation of the roster tests with the front
// office installed, coaches made by kind, and recorders of the storyline
// events and staff mails the staff decisions send.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ai/front_office.h"
#include "ai/links/news.h"
#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "platform/config_file.h"
#include "support/organization_league.h"

// Lets staff decision tests run without the real storyline and news code, by swapping the handlers
// in two link objects for lambdas that append to two lists. A test derives from the fixture, sets
// up coaches, teams and managers through its helpers, runs a decision, then reads the lists in the
// order the calls came. The lists are namespace-scope variables shared by every test of the
// program, so the constructor empties them and the destructor puts the default handlers back.
struct STAFF_EVENT {
    STORYLINE_TRIGGER_EVENT event;
    const void *person;
    STORYLINE_DATA_OBJECT_TYPE type;
    const void *team;
};

// One record serves four kinds of mail, told apart by kind. Fields a mail has no value for hold
// nullptr or false: "leaving" has no person, "promotion" has no team, and flag carries the general
// manager mark of "fired".
struct STAFF_MAIL {
    std::string kind;
    const void *team;
    const void *person;
    bool flag;
};

// The recording lambdas capture nothing, so what they write to must live outside the fixture
// object.
inline std::vector<STAFF_EVENT> staff_events;
inline std::vector<STAFF_MAIL> staff_mails;

class StaffFixture : public OrganizationFixture {
protected:
    StaffFixture()
    {
        install_front_office();
        staff_events.clear();
        staff_mails.clear();
        storyline_trigger_link.trigger_storyline_event = [](STORYLINE_TRIGGER_EVENT event, DATABASE *, const LEAGUE *,
                                                            STORYLINE_SUBJECT_PAIR first, STORYLINE_SUBJECT_PAIR second,
                                                            STORYLINE_SUBJECT_PAIR) {
            // The third subject is dropped, so a test can check no more than the first two. The
            // answer is false for each event.
            staff_events.push_back({event, first.object, first.type, second.object});
            return false;
        };
        ai_news_link.send_staff_fired_message = [](TEAM *team, PERSON *person, bool general_manager) {
            // The address kept is that of a PERSON pointer. Convert a coach to PERSON before
            // comparing, since the address of a base can differ from that of the whole object.
            staff_mails.push_back({"fired", team, person, general_manager});
        };
        ai_news_link.send_inaugural_draft_skipper_message = [](TEAM *team, HUMAN_MANAGER *manager, LEAGUE *,
                                                               SUB_LEAGUE *) {
            staff_mails.push_back({"skipper", team, manager, false});
        };
        ai_news_link.send_personnel_leaving_message = [](const char *, TEAM *team) {
            staff_mails.push_back({"leaving", team, nullptr, false});
        };
        ai_news_link.send_promotion_message = [](HUMAN_MANAGER *manager) {
            staff_mails.push_back({"promotion", nullptr, manager, false});
        };
    }
    ~StaffFixture() override
    {
        // The links are global: without this reset a later test from another fixture would still
        // record here.
        storyline_trigger_link.trigger_storyline_event = default_trigger_storyline_event;
        ai_news_link = AI_NEWS_LINK{};
    }

    // A free coach of the kind; experience 2 keeps him open to any team
    // while the market's interest answers 0.
    COACH *free_coach(uint8_t kind, uint8_t experience = 2)
    {
        COACH *coach = add_coach();
        coach->position = kind;
        coach->experience = experience;
        coach->free_agent = 1;
        return coach;
    }
    // A coach already holding the slot's field of the team.
    COACH *staff_of(TEAM *team, int32_t TEAM::*field, uint8_t kind, uint8_t occupation)
    {
        COACH *coach = add_coach();
        coach->position = kind;
        coach->occupation = occupation;
        // The organization is the parent team when there is one. A team whose parent_team_id is 0
        // is its own organization.
        coach->set_team(team->team_id, team->parent_team_id ? team->parent_team_id : team->team_id, team->league_id);
        // Both ends of the link are set, the coach's team and the team's slot, so code starting
        // from either one finds the other.
        team->*field = coach->player_id;
        return coach;
    }
    HUMAN_MANAGER *add_manager()
    {
        auto manager = std::make_unique<HUMAN_MANAGER>();
        HUMAN_MANAGER *added = manager.get();
        loaded.add_human_manager(std::move(manager));
        return added;
    }
    // The current manager plays as commissioner (the key lives in db.cfg).
    void play_as_commissioner(HUMAN_MANAGER *manager)
    {
        // The settings file is put in place before set_rights_code.
        loaded.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), "db.cfg");
        loaded.active_human_manager = manager;
        // A failed ASSERT leaves this helper but not the calling test, which runs on.
        ASSERT_TRUE(manager->set_rights_code(true));
    }
    static std::string link(const COACH *coach) { return coach->get_html_link().c_str(); }
};
