#include "scenefamilies.h"

void addDrawScreens(const AddScreen &)
{
}
