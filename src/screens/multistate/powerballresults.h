/*
 * Supplies the Powerball page address and type name to MultiStateResults, whose class-wide reading
 * fields exist separately for this screen.
 */
#pragma once

#include "multistateresults.h"
#include "sites.h"

/** @brief The Powerball results screen ("PowerBall"). */
class PowerBallResults final : public MultiStateResults<PowerBallResults>
{
public:
    static inline const QString ResultLink = Sites::illinois(u"/dbg/results/powerball");

    using MultiStateResults::MultiStateResults;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("PowerBallResults"); }
};
