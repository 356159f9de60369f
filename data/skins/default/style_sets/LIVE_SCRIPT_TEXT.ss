# Style set "LIVE_SCRIPT_TEXT" of the default skin.
name
	LIVE_SCRIPT_TEXT
fg_colour
	#FFD0D6DE
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
ssf_left_justify_text
	1
