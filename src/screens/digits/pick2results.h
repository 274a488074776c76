#pragma once

#include "pickresults.h"
#include "sites.h"

/** @brief The Pick 2 results screen ("Pick2"): 2 digits per draw, midday and evening. */
class Pick2Results final : public PickResults<Pick2Results, 2>
{
public:
    static inline const QString ResultLink = Sites::florida(Sites::FloridaGame::pick2);
    static inline const QString Başlangıç = Sites::rangeSearchStart(Sites::SearchName::pick2);

    using PickResults::PickResults;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("Pick2Results"); }
};
