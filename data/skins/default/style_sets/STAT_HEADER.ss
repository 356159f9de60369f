# Style set "STAT_HEADER" of the default skin.
name
	STAT_HEADER
fg_colour
	#FFF2C94C
font_name
	LiberationSans-Bold
font_x_sz
	11
font_y_sz
	13
ssf_left_justify_text
	1
