# Style set "LEAGUE_SCHEDULE_BUTTON_BOLD" of the default skin.
name
	LEAGUE_SCHEDULE_BUTTON_BOLD
fg_colour
	#FF24577E
mouse_over_text_colour
	#FF2F6F9F
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
