/*
 * Supplies a component's labels and panels without any visual items behind them, so writes are
 * only stored. The factory holds the list sizes and omitted names, and each layout reads them when
 * bind() runs.
 */
#include "memorylayout.h"

#include "component.h"

namespace {

class MemoryLayout final : public Layout
{
public:
    MemoryLayout(const QHash<QString, int> &listSizes, const QHash<QString, bool> &omitted)
        : m_listSizes(listSizes)
        , m_omitted(omitted)
    {
    }

    void bind(Component &component) override
    {
        for (const ComponentField &field : component.fields()) {
            // A list without a configured size stays empty.
            const int size = m_listSizes.value(field.name, 0);
            const bool omitted = m_omitted.contains(field.name);
            // An omitted label or panel matches no later branch and stays unsupplied, so writing
            // to it throws MissingLabel.
            if (auto *label = std::get_if<Label *>(&field.target); label && !omitted)
                (*label)->supply();
            else if (auto *panel = std::get_if<Panel *>(&field.target); panel && !omitted)
                (*panel)->supply(true);
            else if (auto *labels = std::get_if<LabelList *>(&field.target))
                for (int i = 0; i < size; ++i)
                    (*labels)->append().supply();
            else if (auto *panels = std::get_if<PanelList *>(&field.target))
                for (int i = 0; i < size; ++i)
                    (*panels)->append().supply(true);
        }
    }

private:
    // References into the factory, which must therefore outlive its layouts.
    const QHash<QString, int> &m_listSizes;
    const QHash<QString, bool> &m_omitted;
};

} // namespace

std::unique_ptr<Layout> MemoryLayoutFactory::create(const SceneDefinition &)
{
    return std::make_unique<MemoryLayout>(m_listSizes, m_omitted);
}
