# Style set "LIVE_SCRIPT_LINE_1" of the default skin.
name
	LIVE_SCRIPT_LINE_1
fg_colour
	#FF4A5666
bg_colour
	#FF4A5666
font_name
	LiberationSans-Regular
font_x_sz
	8
font_y_sz
	8
