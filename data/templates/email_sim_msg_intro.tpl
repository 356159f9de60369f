Here is the report of the [%TEAM_NAME] in the [%LEAGUE_NAME] from [%FROM_DATE_LONG] ([%FROM_DATE]) to [%TO_DATE_LONG] ([%TO_DATE]), during [%LEAGUE_STATE]. Your team played [%NUMBER_OF_GAMES] game(s), winning [%WINS] and losing [%LOSSES]. 
 
