/*
 * Keeps the last value written to a label or panel and passes it to the layout's sink, refusing
 * writes until supply() has been called.
 */
#include "label.h"

void Label::setText(const QString &text)
{
    if (!m_supplied)
        throw MissingLabel("label not supplied by the layout");
    m_text = text;
    if (m_sink)
        m_sink(m_text);
}

void Label::supply(Sink sink)
{
    m_supplied = true;
    m_sink = std::move(sink);
    // Replaces whatever text the visual item showed before.
    if (m_sink)
        m_sink(m_text);
}

void Panel::setActive(bool active)
{
    if (!m_supplied)
        throw MissingLabel("panel not supplied by the layout");
    m_active = active;
    if (m_sink)
        m_sink(m_active);
}

void Panel::supply(bool initiallyActive, Sink sink)
{
    m_supplied = true;
    m_active = initiallyActive;
    m_sink = std::move(sink);
}
