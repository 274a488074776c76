/*
 * Hands four draw-game screens to the caller's callback, each with one component factory; the
 * callback decides what else stands on them.
 */
#include "scenefamilies.h"

#include "cash4life.h"
#include "fantasy5results.h"
#include "floridalotto.h"
#include "jackpottripleplay.h"

using namespace Qt::Literals::StringLiterals;

void addDrawScreens(const AddScreen &add)
{
    add(u"Lotto"_s, {make<FloridaLotto>()});
    add(u"Cash4Life"_s, {make<Cash4life>()});
    add(u"Fantasy5"_s, {make<Fantasy5Results>()});
    add(u"JackpotTriplePlay"_s, {make<JackpotTriplePlay>()});
}
