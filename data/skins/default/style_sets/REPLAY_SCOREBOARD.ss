# Style set "REPLAY_SCOREBOARD" of the default skin.
name
	REPLAY_SCOREBOARD
fg_colour
	#FFFFFFFF
bg_colour
	#FF162230
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_draw_border
	1
