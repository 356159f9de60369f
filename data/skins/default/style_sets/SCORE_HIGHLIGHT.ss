# Style set "SCORE_HIGHLIGHT" of the default skin.
name
	SCORE_HIGHLIGHT
fg_colour
	#FFF2C94C
highlight_text_colour
	#FFFFFFFF
font_name
	LiberationSans-Bold
font_x_sz
	11
font_y_sz
	13
ssf_left_justify_text
	1
