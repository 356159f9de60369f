# Style set "LIVE_SCRIPT_TEAM" of the default skin.
name
	LIVE_SCRIPT_TEAM
fg_colour
	#FFD0D6DE
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
