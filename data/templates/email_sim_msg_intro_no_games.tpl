The [%TEAM_NAME] of the [%LEAGUE_NAME] had no games from [%FROM_DATE_LONG] ([%FROM_DATE]) to [%TO_DATE_LONG] ([%TO_DATE]), during [%LEAGUE_STATE]: [%NUMBER_OF_GAMES] games, [%WINS] wins, [%LOSSES] losses. 
 
