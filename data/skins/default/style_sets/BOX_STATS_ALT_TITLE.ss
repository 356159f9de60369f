# Style set "BOX_STATS_ALT_TITLE" of the default skin.
name
	BOX_STATS_ALT_TITLE
fg_colour
	#FF24577E
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
