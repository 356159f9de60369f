# Style set "ARTICLE_BUTTON" of the default skin.
name
	ARTICLE_BUTTON
fg_colour
	#FF2F6F9F
mouse_over_text_colour
	#FF24577E
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
