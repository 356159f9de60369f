# Style set "BLACK_HYPER_TEXT_SCRIPT" of the default skin.
name
	BLACK_HYPER_TEXT_SCRIPT
fg_colour
	#FF000000
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
ssf_left_justify_text
	1
