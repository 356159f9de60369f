# Style set "ENTRY_SCREEN_SMALL_BUTTON" of the default skin.
name
	ENTRY_SCREEN_SMALL_BUTTON
fg_colour
	#FF2F6F9F
mouse_over_text_colour
	#FF24577E
underline_colour
	#FF2F6F9F
font_name
	DejaVuSans
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
