// storyline_running.h - running stories after their first article: the
// proceed of a story, the lists of following and preceding articles, the
// subject slots, and the manager's answer to a question.
#pragma once

#include <cstdint>
#include <vector>

#include "model/world/ongoing_story.h"

class CALENDAR_DATE;
class DATABASE;
class MAIL_MESSAGE;
class STORYLINE;
class STORYLINE_ARTICLE;
class STORYLINE_ENGINE;

// Publishes the article (below 0: the story's next one) into the article
// state and schedules what follows: a question waits, else the next article
// after its wait, else the story is finished. False, changing nothing, when
// the storyline or the article no longer exists.
bool proceed_ongoing_story(int32_t article_id, STORYLINE_ENGINE *engine, ONGOING_STORY *story,
                           const CALENDAR_DATE &date);

// The storyline's other articles, in list order, whose previous ids name
// the article.
void get_successor_articles(const STORYLINE &storyline, int32_t article_id,
                            std::vector<STORYLINE_ARTICLE *> *articles);
// The existing articles the article's previous ids name, in that order.
void get_predecessor_articles(const STORYLINE &storyline, int32_t article_id,
                              std::vector<STORYLINE_ARTICLE *> *articles);

// Every slot to no object, type NONE and id -1.
void clear_storyline_subject_slots(STORYLINE_SUBJECT_SLOTS *slots);

// The manager news page's answer to a storyline question: the reply
// article publishes today, the question's body gets the reply appended and
// its story number 0, then the reply's consequences and message. False,
// changing nothing, when the message's story is not waiting or the reply is
// not one of its choices.
bool answer_storyline_question(DATABASE *database, MAIL_MESSAGE *message, int32_t reply_article_id);
