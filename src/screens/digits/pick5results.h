#pragma once

#include "pickresults.h"
#include "sites.h"

/** @brief The Pick 5 results screen ("Pick5"): 5 digits per draw, midday and evening. */
class Pick5Results final : public PickResults<Pick5Results, 5>
{
public:
    static inline const QString ResultLink = Sites::florida(Sites::FloridaGame::pick5);
    static inline const QString Başlangıç = Sites::rangeSearchStart(Sites::SearchName::pick5);

    using PickResults::PickResults;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("Pick5Results"); }
};
