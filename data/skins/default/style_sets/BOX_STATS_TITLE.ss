# Style set "BOX_STATS_TITLE" of the default skin.
name
	BOX_STATS_TITLE
fg_colour
	#FF22262B
font_name
	LiberationSans-Bold
font_x_sz
	13
font_y_sz
	15
ssf_left_justify_text
	1
