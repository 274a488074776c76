#include "markercursor.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The failure names the step, so a tool can tell which marker a page lacks.
[[noreturn]] void fail(const QString &what)
{
    throw ReadFailure(what.toStdString());
}

} // namespace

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
        fail(u"SkipPast \"%1\" (advance %2): start %3 outside the working string of %4 units"_s.arg(
            marker.toString(), QString::number(advance), QString::number(start), QString::number(text.size())));
    text = text.mid(start);
}

QString MarkerCursor::CutBefore(QStringView endMarker, On on)
{
    const QString &text = working(on);
    const qsizetype end = text.indexOf(endMarker);
    m_end = qint32(end);
    if (end < 0)
        fail(u"CutBefore \"%1\": end marker missing"_s.arg(endMarker.toString()));
    return text.left(end);
}
