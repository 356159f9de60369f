# Style set "ARTICLE_SCRIPT" of the default skin.
name
	ARTICLE_SCRIPT
fg_colour
	#FF101010
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
