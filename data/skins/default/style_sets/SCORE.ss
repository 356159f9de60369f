# Style set "SCORE" of the default skin.
name
	SCORE
fg_colour
	#FFD0D6DE
highlight_text_colour
	#FFF2C94C
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
ssf_left_justify_text
	1
