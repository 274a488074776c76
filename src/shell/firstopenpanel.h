#pragma once

#include "component.h"

/** @brief On the main menu: shows the first-run notice until the user has confirmed it once. */
class FirstOpenPanel final : public Component
{
public:
    explicit FirstOpenPanel(Platform &platform);
    void created() override;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("FirstOpenPanel"); }

    /** @brief Confirms the notice: it stays hidden from now on. */
    void OKbutton();

    Panel FirstOpenPanelObj;
};
