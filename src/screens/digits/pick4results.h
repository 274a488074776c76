#pragma once

#include "pickresults.h"
#include "sites.h"

/** @brief The Pick 4 results screen ("Pick4"): 4 digits per draw, midday and evening. */
class Pick4Results final : public PickResults<Pick4Results, 4>
{
public:
    static inline const QString ResultLink = Sites::florida(Sites::FloridaGame::pick4);
    static inline const QString Başlangıç = Sites::rangeSearchStart(Sites::SearchName::pick4);

    using PickResults::PickResults;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("Pick4Results"); }
};
