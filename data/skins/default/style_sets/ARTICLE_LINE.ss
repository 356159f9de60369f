# Style set "ARTICLE_LINE" of the default skin.
name
	ARTICLE_LINE
fg_colour
	#FFB4BAC2
bg_colour
	#FFB4BAC2
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
