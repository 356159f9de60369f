# Style set "LEAGUE_SCHEDULE_HEADLINE" of the default skin.
name
	LEAGUE_SCHEDULE_HEADLINE
fg_colour
	#FFFFFFFF
bg_colour
	#FF24577E
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
