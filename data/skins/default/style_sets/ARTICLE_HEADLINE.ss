# Style set "ARTICLE_HEADLINE" of the default skin.
name
	ARTICLE_HEADLINE
fg_colour
	#FF101010
font_name
	LiberationSans-Bold
font_x_sz
	16
font_y_sz
	19
ssf_left_justify_text
	1
