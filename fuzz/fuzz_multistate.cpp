/*
 * Turns the fuzzer's bytes into a game page, has a new screen read it, and checks the screen's
 * lists and labels against each other according to whether the read threw.
 */
#include "fuzzplatform.h"
#include "megamillionsresults.h"

#include <QStringList>

// The Illinois screens' reading block on arbitrary pages: it either throws a std::exception
// (GetResult's catch-all writes "Hata") or fills every label from the lists it read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built once and shared by every input, while the screen is made anew for each.
    static FuzzPlatform platform;
    auto screen = platform.make<MegaMillionsResults>(
        {{QStringLiteral("BallsObj"), 60}, {QStringLiteral("DayObj"), 10}, {QStringLiteral("DateObj"), 10},
         {QStringLiteral("MultiplierObj"), 10}});
    screen->ClearTexts();
    bool failed = false;
    try {
        screen->readPage(ResultsScreen::Page::Game, pageText(data, size));
    } catch (const std::exception &) {
        failed = true;
    }
    if (!failed) {
        // The sizes are checked first because the loop below indexes Balls up to 59.
        if (screen->Balls.size() != 60 || screen->Day.size() != 10 || screen->Date.size() != 10
            || screen->Multiplier.size() != 10)
            broken("a read that did not fail left a list short");
        for (int k = 0; k < 60; ++k)
            if (screen->BallsObj[k].text() != screen->Balls.at(k))
                broken("a ball label differs from its value");
        if (screen->JackpotObj.text() != screen->Jackpot || !screen->DrawCloseObj.text().startsWith(QStringLiteral("NEXT DRAW: ")))
            broken("jackpot or next draw not written");
    } else if (screen->Balls.size() > 60 || screen->Day.size() > 10) {
        // A failed read may leave the lists partly filled: 37 balls pass, 61 do not.
        broken("a failed read appended too much");
    }
    // The log outlives this run, so its lines would otherwise carry over to the next input.
    platform.platform.log().clear();
    return 0;
}
