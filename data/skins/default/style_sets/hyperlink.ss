# Style set "hyperlink" of the default skin.
name
	hyperlink
fg_colour
	#FF2F6F9F
mouse_over_text_colour
	#FF24577E
underline_colour
	#FF2F6F9F
font_name
	LiberationSans-Regular
font_x_sz
	14
font_y_sz
	16
ssf_left_justify_text
	1
