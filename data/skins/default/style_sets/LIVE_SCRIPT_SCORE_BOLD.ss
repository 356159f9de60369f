# Style set "LIVE_SCRIPT_SCORE_BOLD" of the default skin.
name
	LIVE_SCRIPT_SCORE_BOLD
fg_colour
	#FFF2C94C
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
