# Style set "LIVE_SCRIPT_SCORE" of the default skin.
name
	LIVE_SCRIPT_SCORE
fg_colour
	#FFD0D6DE
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
