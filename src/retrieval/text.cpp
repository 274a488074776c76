/*
 * Text helpers: one trims read values, the others assemble trace lines by plain concatenation.
 */
#include "text.h"

using namespace Qt::Literals::StringLiterals;

QString trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // The begin < end test stops the scan on all-blank text, giving an empty result; "  a " ends
    // with begin 2, end 3.
    while (begin < end && isTrimSpace(text[begin].unicode()))
        ++begin;
    while (end > begin && isTrimSpace(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin).toString();
}

QString indexedLine(QStringView list, qsizetype position, QStringView value)
{
    return list % QString::number(position) % "] = "_L1 % value;
}

QString labelledLine(QStringView label, QStringView value)
{
    return label % value;
}
