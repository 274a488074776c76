#include "scenefamilies.h"

void addDigitScreens(const AddScreen &)
{
}
