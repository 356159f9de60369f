# Style set "REPLAY_SCOREBOARD_HEADING" of the default skin.
name
	REPLAY_SCOREBOARD_HEADING
fg_colour
	#FFF2C94C
font_name
	LiberationSans-Bold
font_x_sz
	11
font_y_sz
	13
