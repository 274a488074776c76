/*
 * Supplies the Mega Millions page address and type name to MultiStateResults, which does the
 * fetching, reading and label writing through Screen::ResultLink.
 */
#pragma once

#include "multistateresults.h"
#include "sites.h"

/** @brief The Mega Millions results screen ("MegaMillionsResults"). */
class MegaMillionsResults final : public MultiStateResults<MegaMillionsResults>
{
public:
    static inline const QString ResultLink = Sites::illinois(u"/dbg/results/megamillions");

    using MultiStateResults::MultiStateResults;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("MegaMillionsResults"); }
};
