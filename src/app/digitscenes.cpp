#include "scenefamilies.h"

#include "pick2results.h"
#include "pick3results.h"
#include "pick4results.h"
#include "pick5results.h"
#include "test.h"

using namespace Qt::Literals::StringLiterals;

void addDigitScreens(const AddScreen &add)
{
    add(u"Pick2"_s, {make<Pick2Results>()});
    add(u"Pick3"_s, {make<Pick3Results>()});
    add(u"Pick4"_s, {make<Pick4Results>()});
    add(u"Pick5"_s, {make<Pick5Results>()});
    // Reached by name only (`show Test`); the main menu has no button for it.
    add(u"Test"_s, {make<Test>()});
}
