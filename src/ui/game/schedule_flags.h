// schedule_flags.h - the schedule page's two process-wide switches, kept
// here because the top bar's strip of the manager's games reads the first.
#pragma once

// "Hide Scores": the schedule page, its game boxes and the top bar's strip
// show no results. Lowered when a league is loaded.
extern bool hide_scores;
// Raised when a simulation hands the main area back to a page kept in its
// history; the schedule page's next load of games moves to today and
// lowers it.
extern bool schedule_jump_to_today;
