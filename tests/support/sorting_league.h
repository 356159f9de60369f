// sorting_league.h - a generated league of players for the sort checks:
// Latin-1 names with accents and mixed case, some players without a last
// or first name, and totals drawn from small ranges so that many values tie.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/people/person_name.h"
#include "model/people/player.h"
#include "platform/ptr_array.h"

// Generates players whose names and totals collide often, so that a sort meets many ties and
// near-equal names. One random generator runs through the whole construction: for each player it
// picks the names, then fill_totals draws the batting, pitching and fielding numbers. The league
// owns the players and their name entries, while list refers to the same players by plain pointer.
// A test can thus reorder list and still find the creation order in players, as long as the league
// lives.
class SORTING_LEAGUE {
public:
    // The same count and seed give the same league everywhere, because the standard fixes the
    // output of mt19937 and the code takes remainders instead of using a library distribution.
    // Adding, removing or moving one draw changes everything drawn after it. A count of zero
    // leaves both lists empty.
    explicit SORTING_LEAGUE(int count, uint32_t seed = 158)
    {
        std::mt19937 random(seed);
        // Latin-1 bytes, not UTF-8. Where a letter from a to f follows the accented one, the
        // escape is octal: "\xE9e" would be read as one longer hex number, while an octal escape
        // ends after three digits. Several names differ from another just in case or accent.
        static const char *const first_names[] = {"Al", "al", "\xC9mile", "emile", "Jos\xE9", "Jose", "Bj\xF6rn",
                                                  "Zoe", "ZO\xCB", "Ren\351e", "Mar\355a", "Ian"};
        // The apostrophe, space and hyphen put characters other than letters into the comparison.
        static const char *const last_names[] = {"Baker", "baker", "M\xFCller", "Muller", "Pe\361a", "Pena",
                                                 "\xC1lvarez", "alvarez", "O'Neil", "Van Dyke", "Ch\xE1vez", "Lee",
                                                 "St-Cyr", "Zapata"};
        for (int i = 0; i < count; ++i) {
            auto player = std::make_unique<PLAYER>();
            player->player_id = i + 1;
            // One draw decides both names, so the gaps overlap in a fixed way: 0 leaves the player
            // with neither, 1 and 2 with a last name alone, 95 to 99 with a first name alone, and
            // 3 to 94 with both. A missing name takes no further draw, which shifts the numbers of
            // the players after it.
            const uint32_t draw = random() % 100;
            if (draw >= 3)   // 3 in 100 without a first name
                player->set_first_name_entry(name(first_names[random() % std::size(first_names)]));
            if (draw < 95 && draw >= 1)   // 6 in 100 without a last name
                player->set_last_name_entry(name(last_names[random() % std::size(last_names)]));
            fill_totals(*player, random);
            // Must come before the move below, which empties the local pointer. The player itself
            // stays at the same address, so the pointer in list remains good.
            list.add(player.get());
            players.push_back(std::move(player));
        }
    }

    // In creation order, so players[k] has the id k + 1 until a test changes it.
    std::vector<std::unique_ptr<PLAYER>> players;
    PTRARRAY list;

private:
    // Makes a new entry on each call, even for a text used before, so two players named Baker have
    // different entries with equal text. The returned pointer survives growth of names, as the
    // vector moves its owning pointers and not the entries.
    PERSON_NAME *name(const char *text)
    {
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->set_text(text);
        return names.back().get();
    }

    // Gives 0 to 11, so among 13 players at least two share the value of a given total.
    static int32_t count(std::mt19937 &random) { return static_cast<int32_t>(random() % 12); }
    // Quarters, so equal doubles occur, and now and then a long fraction.
    static double rate(std::mt19937 &random)
    {
        // 0 to 35 give quarters from 0 to 8.75, which a double holds exactly, so equal draws
        // compare equal. 36 to 39 give about 5.14, 5.29, 5.43 and 5.57, which fall between the
        // quarters: a comparison that cut its values to whole numbers would take 5.0, 5.14 and
        // 5.25 as the same.
        const uint32_t draw = random() % 40;
        return draw < 36 ? draw * 0.25 : draw / 7.0;
    }

    // Each value is drawn on its own, so the totals need not fit together: hits can exceed
    // at-bats, and the average is not hits over at-bats. They suit ordering checks, not arithmetic
    // ones. The order of the lines is part of what a seed produces.
    static void fill_totals(PLAYER &player, std::mt19937 &random)
    {
        BATTING_STATS &batting = player.batting_totals;
        PITCHING_STATS &pitching = player.pitching_totals;
        FIELDING_STATS &fielding = player.fielding_totals;
        batting.pa = count(random);
        batting.ab = count(random);
        batting.h = count(random);
        batting.k = count(random);
        batting.tb = count(random);
        batting.s = count(random);
        batting.d = count(random);
        batting.t = count(random);
        batting.hr = count(random);
        batting.sb = count(random);
        batting.cs = count(random);
        batting.rbi = count(random);
        batting.r = count(random);
        batting.bb = count(random);
        batting.ibb = count(random);
        batting.hp = count(random);
        batting.sh = count(random);
        batting.sf = count(random);
        batting.ci = count(random);
        batting.gdp = count(random);
        batting.g = count(random);
        batting.gs = count(random);
        batting.ebh = count(random);
        batting.pitches_seen = count(random);
        // rate takes one draw whichever way it goes, so the values below keep their place in the
        // sequence.
        batting.avg = rate(random);
        batting.obp = rate(random);
        batting.slg = rate(random);
        batting.rc = rate(random);
        batting.rc27 = rate(random);
        batting.iso = rate(random);
        batting.woba = rate(random);
        batting.ops = rate(random);
        batting.sbp = rate(random);
        batting.ws = rate(random);
        batting.vorp = rate(random);
        batting.ops_plus = rate(random);
        batting.war = rate(random);
        pitching.ab = count(random);
        pitching.ip = count(random);
        pitching.bf = count(random);
        pitching.tb = count(random);
        pitching.ha = count(random);
        pitching.k = count(random);
        pitching.rs = count(random);
        pitching.bb = count(random);
        pitching.r = count(random);
        pitching.er = count(random);
        pitching.gb = count(random);
        pitching.fb = count(random);
        pitching.pi = count(random);
        pitching.g = count(random);
        pitching.gs = count(random);
        pitching.w = count(random);
        pitching.l = count(random);
        pitching.s = count(random);
        pitching.sa = count(random);
        pitching.da = count(random);
        pitching.sh = count(random);
        pitching.sf = count(random);
        pitching.ta = count(random);
        pitching.hra = count(random);
        pitching.bk = count(random);
        pitching.ci = count(random);
        pitching.iw = count(random);
        pitching.wp = count(random);
        pitching.hp = count(random);
        pitching.gf = count(random);
        pitching.dp = count(random);
        pitching.qs = count(random);
        pitching.svo = count(random);
        pitching.bs = count(random);
        pitching.ra = count(random);
        pitching.cg = count(random);
        pitching.sho = count(random);
        pitching.sb = count(random);
        pitching.cs = count(random);
        pitching.hld = count(random);
        pitching.r9 = rate(random);
        pitching.avg = rate(random);
        pitching.obp = rate(random);
        pitching.slg = rate(random);
        pitching.ops = rate(random);
        pitching.h9 = rate(random);
        pitching.k9 = rate(random);
        pitching.hr9 = rate(random);
        pitching.bb9 = rate(random);
        pitching.cgp = rate(random);
        pitching.fip = rate(random);
        pitching.qsp = rate(random);
        pitching.winp = rate(random);
        pitching.rsg = rate(random);
        pitching.svp = rate(random);
        pitching.bsvp = rate(random);
        pitching.gfp = rate(random);
        pitching.era = rate(random);
        pitching.pig = rate(random);
        pitching.ws = rate(random);
        pitching.whip = rate(random);
        pitching.gbfbp = rate(random);
        pitching.kbb = rate(random);
        pitching.babip = rate(random);
        pitching.vorp = rate(random);
        pitching.era_plus = rate(random);
        pitching.war = rate(random);
        fielding.g = count(random);
        fielding.gs = count(random);
        fielding.tc = count(random);
        fielding.a = count(random);
        fielding.po = count(random);
        fielding.e = count(random);
        fielding.dp = count(random);
        fielding.tp = count(random);
        fielding.pb = count(random);
        fielding.sba = count(random);
        fielding.rto = count(random);
        fielding.er = count(random);
        fielding.ip = count(random);
        fielding.plays = count(random);
        fielding.plays_base = count(random);
        fielding.roe = count(random);
        fielding.pct = rate(random);
        fielding.range = rate(random);
        fielding.rtop = rate(random);
        fielding.cera = rate(random);
        fielding.zr = rate(random);
        fielding.eff = rate(random);
        // Drawn from 0 to 2, and after all the rest. Moving these two lines up beside the ip lines
        // would change the values drawn after that point, for this player and the later ones.
        pitching.ipf = static_cast<int32_t>(random() % 3);
        fielding.ipf = static_cast<int32_t>(random() % 3);
    }

    // Keeps the name entries alive for the players that were handed pointers to them.
    std::vector<std::unique_ptr<PERSON_NAME>> names;
};
