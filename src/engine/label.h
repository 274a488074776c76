#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <stdexcept>

/** @brief Raised when code writes a label or panel that the layout did not supply. */
class MissingLabel : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

/**
 * @brief A text label supplied by the screen's layout.
 *
 * The label keeps its text; the layout's sink mirrors every change into the visual item.
 */
class Label
{
public:
    using Sink = std::function<void(const QString &)>;

    void setText(const QString &text);
    [[nodiscard]] const QString &text() const { return m_text; }

    /** @brief Called by the layout: from now on the label exists, and writes go to @p sink. */
    void supply(Sink sink = {});
    [[nodiscard]] bool isSupplied() const { return m_supplied; }

private:
    QString m_text;
    Sink m_sink;
    bool m_supplied = false;
};

/** @brief A panel supplied by the layout, shown or hidden by the code. */
class Panel
{
public:
    using Sink = std::function<void(bool)>;

    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }

    void supply(bool initiallyActive, Sink sink = {});
    [[nodiscard]] bool isSupplied() const { return m_supplied; }

private:
    Sink m_sink;
    bool m_active = false;
    bool m_supplied = false;
};

/**
 * @brief An ordered list of items (labels or panels) supplied by the layout.
 *
 * The code never adds or removes items; it addresses them by position, and a position
 * outside the list is a failure (std::out_of_range).
 */
template<typename Item>
class ItemList
{
public:
    [[nodiscard]] qsizetype size() const { return qsizetype(m_items.size()); }
    [[nodiscard]] qsizetype Count() const { return size(); }

    Item &operator[](qsizetype position) { return at(position); }
    const Item &operator[](qsizetype position) const { return at(position); }

    Item &at(qsizetype position)
    {
        check(position);
        return m_items[std::size_t(position)];
    }
    const Item &at(qsizetype position) const
    {
        check(position);
        return m_items[std::size_t(position)];
    }

    /** @brief Called by the layout: appends one supplied item and returns it. */
    Item &append() { return m_items.emplace_back(); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    void check(qsizetype position) const
    {
        if (position < 0 || position >= size())
            throw std::out_of_range("label list position out of range");
    }

    std::deque<Item> m_items; // a deque keeps references stable while the layout appends
};

using LabelList = ItemList<Label>;
using PanelList = ItemList<Panel>;
