// world_settings_copy.cpp - one world's settings block taken over by
// another, as a new game built from a world template takes its settings.
#include "model/world/world.h"

#include <algorithm>
#include <iterator>

// Takes over another world's settings one member at a time, leaving the source unchanged. Only the
// members named here change: the leagues, the database, the current date and the retiree list stay
// this world's own. Nothing is merged or compared, so whatever this world had set in these members
// is lost. The list is kept by hand, so a setting added to WORLD stays at the target's old value
// until it gets a line here.
void WORLD::copy_settings_from(const WORLD &source)
{
    // A world copied onto itself has nothing to change, and the std::copy calls further down do
    // not allow a destination that begins inside the range being read.
    if (&source == this)
        return;
    // This switch and use_coaches also steer the yearly staff retirements: a retiring scout gets a
    // transaction line only with use_scouts set, the other staff only with use_coaches. The copied
    // values therefore take effect at the next retirement run.
    use_scouts = source.use_scouts;
    scouting_accuracy = source.scouting_accuracy;
    use_coaches = source.use_coaches;
    humans_cannot_be_fired = source.humans_cannot_be_fired;
    batter_development_speed = source.batter_development_speed;
    batter_aging_speed = source.batter_aging_speed;
    pitcher_development_speed = source.pitcher_development_speed;
    pitcher_aging_speed = source.pitcher_aging_speed;
    financial_coefficient = source.financial_coefficient;
    talent_change_randomness = source.talent_change_randomness;
    disable_player_development = source.disable_player_development;
    spare_player_option = source.spare_player_option;
    hidden_players = source.hidden_players;
    personality_ratings = source.personality_ratings;
    morale_system = source.morale_system;
    keep_career_splits = source.keep_career_splits;
    keep_career_fielding = source.keep_career_fielding;
    keep_career_postseason = source.keep_career_postseason;
    delete_never_majors = source.delete_never_majors;
    // A switch and the values that go with it are copied independently. A source with
    // injuries_enabled at 0 and injury_frequency at 3 hands over both, so the 3 is already in
    // place if injuries are switched on later.
    injuries_enabled = source.injuries_enabled;
    injury_frequency = source.injury_frequency;
    delayed_injury_diagnosis = source.delayed_injury_diagnosis;
    hide_injury_rating = source.hide_injury_rating;
    suspensions_enabled = source.suspensions_enabled;
    suspension_frequency = source.suspension_frequency;
    drug_suspensions_enabled = source.drug_suspensions_enabled;
    position_player_fatigue = source.position_player_fatigue;
    lineup_selection = source.lineup_selection;
    // The four evaluation weights travel together, which keeps their proportions to each other.
    // Copying only some of them would mix two worlds' weightings. Their sum is not checked here.
    eval_current_year_weight = source.eval_current_year_weight;
    eval_previous_year_weight = source.eval_previous_year_weight;
    eval_two_years_ago_weight = source.eval_two_years_ago_weight;
    eval_ratings_weight = source.eval_ratings_weight;
    ai_trading_frequency = source.ai_trading_frequency;
    trading_difficulty = source.trading_difficulty;
    trading_preference = source.trading_preference;
    // Only the choice of scale is taken over; no player or coach is visited here, and no stored
    // rating is converted.
    player_ratings_scale = source.player_ratings_scale;
    potential_ratings_scale = source.potential_ratings_scale;
    other_ratings_scale = source.other_ratings_scale;
    coach_ratings_scale = source.coach_ratings_scale;
    show_ratings_above_max = source.show_ratings_above_max;
    show_potential_below_actual = source.show_potential_below_actual;
    overall_rating_display = source.overall_rating_display;
    overall_by_ai_evaluation = source.overall_by_ai_evaluation;
    overall_vs_all_players = source.overall_vs_all_players;
    top_prospect_list = source.top_prospect_list;
    preseason_predictions = source.preseason_predictions;
    auto_save = source.auto_save;
    save_box_scores_from = source.save_box_scores_from;
    save_game_logs_from = source.save_game_logs_from;
    save_replays_from = source.save_replays_from;
    keep_news_logs = source.keep_news_logs;
    keep_injury_logs = source.keep_injury_logs;
    keep_transaction_logs = source.keep_transaction_logs;
    db_monthly_dump_csv = source.db_monthly_dump_csv;
    db_monthly_dump_access = source.db_monthly_dump_access;
    db_monthly_dump_mysql = source.db_monthly_dump_mysql;
    db_yearly_dump_csv = source.db_yearly_dump_csv;
    db_yearly_dump_access = source.db_yearly_dump_access;
    db_yearly_dump_mysql = source.db_yearly_dump_mysql;
    archive_html_reports = source.archive_html_reports;
    player_pictures_for = source.player_pictures_for;
    create_player_pictures = source.create_player_pictures;
    update_player_pictures = source.update_player_pictures;
    coach_pictures_for = source.coach_pictures_for;
    facegen_color_mode = source.facegen_color_mode;
    facegen_background_mode = source.facegen_background_mode;
    no_beard_share = source.no_beard_share;
    beards_enabled = source.beards_enabled;
    historical_adjust_hitters_ab = source.historical_adjust_hitters_ab;
    historical_weaken_hitters_ab = source.historical_weaken_hitters_ab;
    historical_adjust_pitchers_ip = source.historical_adjust_pitchers_ip;
    historical_weaken_pitchers_ip = source.historical_weaken_pitchers_ip;
    historical_draft_pool = source.historical_draft_pool;
    last_backup_time = source.last_backup_time;
    // The online values are copied whether or not online_league is set, so a source that is not an
    // online league still replaces the target's name, id, addresses and deadlines with its own.
    online_league = source.online_league;
    online_world_registered = source.online_world_registered;
    online_world_name = source.online_world_name;
    online_world_key = source.online_world_key;
    online_world_id = source.online_world_id;
    online_league_file_name = source.online_league_file_name;
    online_league_files_url = source.online_league_files_url;
    open_for_gm_requests = source.open_for_gm_requests;
    online_league_name = source.online_league_name;
    online_league_logo_url = source.online_league_logo_url;
    online_league_website_url = source.online_league_website_url;
    online_league_export_deadlines = source.online_league_export_deadlines;
    online_league_description = source.online_league_description;
    online_league_format = source.online_league_format;
    online_league_players = source.online_league_players;
    online_runs_per_week = source.online_runs_per_week;
    online_game_days_per_sim = source.online_game_days_per_sim;
    // Copied element by element, with the source alone setting the length. std::copy neither
    // checks nor enlarges the destination, so both worlds' automator_options need the same size,
    // and the same holds for automator_numbers.
    std::copy(std::begin(source.automator_options), std::end(source.automator_options), std::begin(automator_options));
    std::copy(std::begin(source.automator_numbers), std::end(source.automator_numbers), std::begin(automator_numbers));
    team_files_after_import = source.team_files_after_import;
    prefer_html = source.prefer_html;
    force_ftp_mode = source.force_ftp_mode;
    // The broadcast settings are only stored; nothing here starts or stops a broadcast or touches
    // the target path on disk.
    rts_broadcast = source.rts_broadcast;
    broadcast_interval = source.broadcast_interval;
    broadcast_box_scores = source.broadcast_box_scores;
    broadcast_game_logs = source.broadcast_game_logs;
    broadcast_target_path = source.broadcast_target_path;
}
