# Style set "VERDANA_BLUE_BOLD_WITH_ICON" of the default skin.
name
	VERDANA_BLUE_BOLD_WITH_ICON
fg_colour
	#FF2F6F9F
font_name
	LiberationSans-Bold
font_x_sz
	13
font_y_sz
	15
ssf_left_justify_text
	1
ssf_icon_left
	1
