#pragma once

#include "pickresults.h"
#include "sites.h"

/** @brief The Pick 3 results screen ("Pick3"): 3 digits per draw, midday and evening. */
class Pick3Results final : public PickResults<Pick3Results, 3>
{
public:
    static inline const QString ResultLink = Sites::florida(Sites::FloridaGame::pick3);
    static inline const QString Başlangıç = Sites::rangeSearchStart(Sites::SearchName::pick3);

    using PickResults::PickResults;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("Pick3Results"); }
};
