# Style set "LIVE_SCRIPT_LINE_2" of the default skin.
name
	LIVE_SCRIPT_LINE_2
fg_colour
	#FF02060A
bg_colour
	#FF02060A
font_name
	LiberationSans-Regular
font_x_sz
	8
font_y_sz
	8
