#include "scenefamilies.h"

void addServiceComponents(const QString &, std::vector<ComponentFactory> &)
{
}
