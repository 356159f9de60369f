# Style set "LEAGUE_SCHEDULE_HEADLINE_BOLD" of the default skin.
name
	LEAGUE_SCHEDULE_HEADLINE_BOLD
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Bold
font_x_sz
	11
font_y_sz
	13
