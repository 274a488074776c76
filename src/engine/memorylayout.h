#pragma once

#include "scenemanager.h"

#include <QHash>
#include <QString>

/**
 * @brief A layout without visual items: it supplies every single label and panel, and as many
 * list items as it is told per field name. Tests and headless runs use it.
 */
class MemoryLayoutFactory final : public LayoutFactory
{
public:
    MemoryLayoutFactory() = default;
    explicit MemoryLayoutFactory(QHash<QString, int> listSizes)
        : m_listSizes(std::move(listSizes))
    {
    }

    void setListSize(const QString &field, int size) { m_listSizes.insert(field, size); }
    /** @brief Leaves the single label or panel @p field unsupplied. */
    void omit(const QString &field) { m_omitted.insert(field, true); }

    [[nodiscard]] std::unique_ptr<Layout> create(const SceneDefinition &scene) override;

private:
    QHash<QString, int> m_listSizes;
    QHash<QString, bool> m_omitted;
};
