// text_records_fixture.h - the engine's fixture league with the text
// handlers installed, a request's argument list and a category to test
// conditions and tokens through: one player, one coach, two teams in a
// one-division league, one offer and a game set to given counts.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/game.h"
#include "engine/texts/text_handlers.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "support/engine_league.h"
#include "utilities/game_random.h"
#include "utilities/text_category.h"
#include "utilities/text_tokens.h"

class TextRecordsFixture : public EngineLeagueFixture {
protected:
    using OBJECT = std::pair<void *, intptr_t>;

    TextRecordsFixture()
    {
        install_text_handlers();
        set_game_random_seed(1);
        clear_text_arguments(&arguments);
        category.arguments = &arguments;

        player = database.get_player(14);   // the first team's catcher
        player->set_first_name(&database, "Ray");
        player->set_last_name(&database, "Ortiz");
        auto made_coach = std::make_unique<COACH>();
        coach = made_coach.get();
        database.add_coach(std::move(made_coach));
        coach->set_first_name(&database, "Lou");
        coach->set_last_name(&database, "Banks");
        coach->age = 58;

        offer.kind = 1;
        offer.years = 3;
        offer.salary[0] = 1000000;
        offer.salary[1] = 2000000;
        offer.salary[2] = 3000000;
        offer.response_gap = -2;
        offer.response_detail = 1;

        made = std::make_unique<GAME>(game, &options);
        made->pitch = &pitch;
        made->pitcher = database.get_player(30);   // of the second team
        made->pitcher->set_last_name(&database, "Vance");
        made->batter = player;
    }
    ~TextRecordsFixture() override
    {
        made.reset();
        remove_text_handlers();
    }

    // The request's objects in slots 0 to 4.
    void use(std::initializer_list<OBJECT> objects)
    {
        clear_text_arguments(&arguments);
        int slot = 0;
        for (const OBJECT &object : objects) {
            arguments.objects[slot] = object.first;
            arguments.kinds[slot++] = object.second;
        }
    }

    // Whether a text with the one condition may serve the request.
    bool holds(int32_t id, double value)
    {
        TEXT_OBJECT object;
        object.id = 1;
        object.add_condition(std::make_unique<TEXT_CONDITION>(TEXT_CONDITION{id, value}));
        return category.check_conditions(&object);
    }

    std::string render(const char *text)
    {
        VOND_STRING replaced(text);
        replace_text_tokens(&category, &replaced);
        return replaced.c_str();
    }

    text_argument_list arguments{};
    TEXT_CATEGORY category;
    PLAYER *player = nullptr;
    COACH *coach = nullptr;
    CONTRACT_OFFER offer;
    GAME_OPTIONS options;
    GAME_PITCH pitch;
    std::unique_ptr<GAME> made;
};
