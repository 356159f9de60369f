# Style set "VERDANA_WHITE_BIG_BOLD" of the default skin.
name
	VERDANA_WHITE_BIG_BOLD
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Bold
font_x_sz
	18
font_y_sz
	21
ssf_left_justify_text
	1
ssf_shadow_text
	1
