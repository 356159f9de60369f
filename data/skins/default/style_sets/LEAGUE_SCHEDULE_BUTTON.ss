# Style set "LEAGUE_SCHEDULE_BUTTON" of the default skin.
name
	LEAGUE_SCHEDULE_BUTTON
fg_colour
	#FF22262B
mouse_over_text_colour
	#FF2F6F9F
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
