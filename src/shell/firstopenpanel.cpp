/*
 * The stored value FirstOpen decides: created() shows the panel only while it reads 0, and
 * OKbutton() stores 1, so later creations leave it hidden.
 */
#include "firstopenpanel.h"

#include "settings.h"

using namespace Qt::Literals::StringLiterals;

FirstOpenPanel::FirstOpenPanel(Platform &platform)
    : Component(platform)
{
    bind(u"FirstOpenPanelObj"_s, FirstOpenPanelObj);
    bindHandler(u"OKbutton"_s, [this] { OKbutton(); });
}

void FirstOpenPanel::created()
{
    FirstOpenPanelObj.setActive(settings().intValue(u"FirstOpen"_s) == 0);
}

void FirstOpenPanel::OKbutton()
{
    settings().setIntValue(u"FirstOpen"_s, 1);
    FirstOpenPanelObj.setActive(false);
}
