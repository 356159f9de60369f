# Style set "REPLAY_SCOREBOARD_HIGHLIGHT" of the default skin.
name
	REPLAY_SCOREBOARD_HIGHLIGHT
fg_colour
	#FF162230
bg_colour
	#FFF2C94C
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
