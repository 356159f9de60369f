# Style set "LEAGUE_SCHEDULE_TEXT_BOLD" of the default skin.
name
	LEAGUE_SCHEDULE_TEXT_BOLD
fg_colour
	#FF22262B
font_name
	LiberationSans-Bold
font_x_sz
	11
font_y_sz
	13
