// injury_news_rules.h - which injuries every manager reads about. The tier
// is asked through a callable, and only when the other facts leave it
// open: working it out is the dear part.
#pragma once

struct INJURY_FACTS {
    bool career_ending = false;
    bool day_to_day = false;
    int days = 0;   // until he can play again
};

// An injury on the field of play.
template <typename TIER> bool in_game_injury_is_news(const INJURY_FACTS &injury, TIER tier)
{
    if (injury.career_ending || injury.days >= 120)
        return true;
    if (injury.days < 7)
        return false;
    const int t = tier();
    return (t >= 6 && injury.days >= 21) || t >= 7;
}

// An injury off the field; one without a description is never news.
template <typename TIER> bool off_field_injury_is_news(const INJURY_FACTS &injury, bool has_description, TIER tier)
{
    if (!has_description)
        return false;
    if (injury.career_ending)
        return true;
    const int t = tier();
    return (!injury.day_to_day && t >= 4) || (injury.days >= 7 && t >= 6);
}

// The trainer's diagnosis of a fresh injury.
template <typename TIER> bool diagnosis_is_news(const INJURY_FACTS &injury, TIER tier)
{
    return !injury.day_to_day && in_game_injury_is_news(injury, tier);
}

// A setback that lengthens an injury.
template <typename TIER> bool setback_is_news(bool career_ending, TIER tier)
{
    return career_ending || tier() >= 4;
}
