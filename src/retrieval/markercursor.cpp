#include "markercursor.h"

void MarkerCursor::Rewind()
{
    m_primary = m_page;
}

void MarkerCursor::Branch()
{
    m_secondary = m_primary;
}

void MarkerCursor::SkipPast(QStringView marker, qint32 advance, On on)
{
    QString &text = working(on);
    const qint64 start = qint64(text.indexOf(marker)) + advance;
    m_start = qint32(start);
    if (start < 0 || start > text.size())
        throw ReadFailure("start position outside the working string");
    text = text.mid(start);
}

QString MarkerCursor::CutBefore(QStringView endMarker, On on)
{
    const QString &text = working(on);
    const qsizetype end = text.indexOf(endMarker);
    m_end = qint32(end);
    if (end < 0)
        throw ReadFailure("end marker missing");
    return text.left(end);
}
