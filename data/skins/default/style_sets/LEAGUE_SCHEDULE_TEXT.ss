# Style set "LEAGUE_SCHEDULE_TEXT" of the default skin.
name
	LEAGUE_SCHEDULE_TEXT
fg_colour
	#FF22262B
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
