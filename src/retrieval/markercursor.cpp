#include "markercursor.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// The failure names the step, so a tool can tell which marker a page lacks.
[[noreturn]] void fail(const QString &what)
{
    throw ReadFailure(what.toStdString());
}

// Shorter stems would collect too many occurrences to pay off.
constexpr qsizetype shortestStem = 6;

// The marker without its trailing number, when enough is left of it.
QStringView stemOf(QStringView marker)
{
    qsizetype length = marker.size();
    while (length > 0 && marker[length - 1] >= u'0' && marker[length - 1] <= u'9')
        --length;
    return length >= shortestStem ? marker.first(length) : marker;
}

// The operations on each kind of working string.
qsizetype find(const QString &text, QStringView marker)
{
    return text.indexOf(marker);
}
qsizetype find(const WorkingText &text, QStringView marker)
{
    return text.indexOf(marker);
}
void keepFrom(QString &text, qsizetype start)
{
    text = text.mid(start);
}
void keepFrom(WorkingText &text, qsizetype start)
{
    text = text.from(start);
}
void rewind(QString &text, const QString &page)
{
    text = page;
}
void rewind(WorkingText &text, const QString &page)
{
    text.rewind(page);
}
QString before(const QString &text, qsizetype end)
{
    return text.left(end);
}
QString before(const WorkingText &text, qsizetype end)
{
    return text.view().first(end).toString();
}
void expect(QString &, std::initializer_list<QStringView>)
{
}
void expect(WorkingText &text, std::initializer_list<QStringView> markers)
{
    text.expect(markers);
}

// The two units that end at a position, six bits of each: the shift table's index. The
// table stays small enough for the fastest cache, which matters more than the rare collision.
constexpr int blockBits = 12;
constexpr qsizetype blockSize = 2;
inline unsigned blockHash(const QChar *end)
{
    return (unsigned(end[-1].unicode() & 0x3f) << 6) | unsigned(end[0].unicode() & 0x3f);
}

} // namespace

PageText::Stem &PageText::stem(QStringView text, qsizetype from)
{
    auto it = std::find_if(m_stems.begin(), m_stems.end(), [text](const Stem &s) { return QStringView(s.text) == text; });
    if (it == m_stems.end()) {
        m_stems.push_back({text.toString(), {}, from, from, false});
        return m_stems.back();
    }
    if (from < it->from || from > it->to) {
        // Outside what was collected: collect again from here, so nothing is scanned twice
        // on the way forward.
        it->at.clear();
        it->from = it->to = from;
        it->toEnd = false;
    }
    return *it;
}

void PageText::expect(std::initializer_list<QStringView> markers)
{
    for (QStringView marker : markers) {
        const QStringView stem = stemOf(marker);
        if (stem.size() >= 2 && std::none_of(m_expected.begin(), m_expected.end(), [stem](const QString &e) { return QStringView(e) == stem; }))
            m_expected.push_back(stem.toString());
    }
}

void PageText::collectExpected()
{
    // One pass for all the expected stems at once (Wu-Manber): a window of the shortest stem's
    // length moves along the page by the shift that the hash of its last three units allows.
    m_collected = true;
    qsizetype window = m_expected.front().size();
    for (const QString &e : m_expected)
        window = std::min(window, e.size());
    if (window < blockSize) {
        for (const QString &e : m_expected)
            (void)find(e, 0);
        return;
    }
    const qsizetype longest = window - blockSize + 1;
    std::vector<quint8> shift(std::size_t(1) << blockBits, quint8(std::min<qsizetype>(longest, 255)));
    std::vector<std::pair<unsigned, int>> ending; // (hash of a stem's window end, stem)
    for (int p = 0; p < int(m_expected.size()); ++p) {
        const QChar *e = m_expected[std::size_t(p)].constData();
        for (qsizetype j = blockSize - 1; j < window; ++j) {
            const unsigned h = blockHash(e + j);
            shift[h] = quint8(std::min<qsizetype>(shift[h], window - 1 - j));
        }
        ending.emplace_back(blockHash(e + window - 1), p);
    }

    // Each step waits for the shift that the step before it loaded; four lanes over four
    // parts of the page keep four such chains going at once.
    constexpr int lanes = 4;
    struct Lane
    {
        qsizetype end = 0;
        qsizetype limit = 0;
        std::vector<std::vector<qsizetype>> found;
    };
    const QChar *text = m_text.constData();
    const qsizetype size = m_text.size();
    const qsizetype first = window - 1;
    const qsizetype part = (size - first + lanes - 1) / lanes;
    std::array<Lane, lanes> lane;
    for (int k = 0; k < lanes; ++k) {
        lane[k].end = std::min(size, first + k * part);
        lane[k].limit = std::min(size, first + (k + 1) * part);
        lane[k].found.resize(m_expected.size());
    }
    // Inlined at every optimisation level: called as a function, each step costs twice as much.
    const auto step = [&](Lane &l) __attribute__((always_inline)) {
        const unsigned h = blockHash(text + l.end);
        if (const qsizetype s = shift[h]; s > 0) {
            l.end += s;
            return;
        }
        const QStringView rest = QStringView(m_text).sliced(l.end - window + 1);
        for (const auto &[hash, p] : ending) {
            if (hash == h && rest.startsWith(m_expected[std::size_t(p)]))
                l.found[std::size_t(p)].push_back(l.end - window + 1);
        }
        ++l.end;
    };
    while (lane[0].end < lane[0].limit && lane[1].end < lane[1].limit && lane[2].end < lane[2].limit
           && lane[3].end < lane[3].limit) {
        step(lane[0]);
        step(lane[1]);
        step(lane[2]);
        step(lane[3]);
    }
    std::vector<std::vector<qsizetype>> found(m_expected.size());
    for (Lane &l : lane) {
        while (l.end < l.limit)
            step(l);
        for (std::size_t p = 0; p < m_expected.size(); ++p)
            found[p].insert(found[p].end(), l.found[p].begin(), l.found[p].end());
    }

    for (std::size_t p = 0; p < m_expected.size(); ++p) {
        Stem &s = stem(m_expected[p], 0);
        s.at = std::move(found[p]);
        s.from = 0;
        s.to = size;
        s.toEnd = true;
    }
}

qsizetype PageText::find(QStringView marker, qsizetype from)
{
    const QStringView page(m_text);
    if (marker.isEmpty() || from < 0 || from + marker.size() > page.size())
        return page.indexOf(marker, from);

    const QStringView stemText = stemOf(marker);
    if (!m_collected && !m_expected.empty()
        && std::any_of(m_expected.begin(), m_expected.end(), [stemText](const QString &e) { return QStringView(e) == stemText; }))
        collectExpected();
    const bool whole = stemText.size() == marker.size();
    Stem &s = stem(stemText, from);
    const auto matches = [&](qsizetype at) { return whole || page.sliced(at).startsWith(marker); };

    for (auto it = std::lower_bound(s.at.begin(), s.at.end(), from); it != s.at.end(); ++it) {
        if (matches(*it))
            return *it;
    }
    while (!s.toEnd) {
        const qsizetype at = page.indexOf(stemText, s.to);
        if (at < 0) {
            s.toEnd = true;
            s.to = page.size();
            break;
        }
        s.at.push_back(at);
        s.to = at + 1;
        if (matches(at))
            return at;
    }
    return -1;
}

WorkingText::WorkingText(const QString &text)
    : m_page(std::make_shared<PageText>(text))
{
}

qsizetype WorkingText::size() const
{
    return m_page ? m_page->text().size() - m_offset : 0;
}

QStringView WorkingText::view() const
{
    return m_page ? QStringView(m_page->text()).sliced(m_offset) : QStringView();
}

qsizetype WorkingText::indexOf(QStringView marker) const
{
    if (!m_page)
        return QStringView().indexOf(marker);
    const qsizetype at = m_page->find(marker, m_offset);
    return at < 0 ? -1 : at - m_offset;
}

WorkingText WorkingText::from(qsizetype start) const
{
    if (start < 0 || start > size())
        throw ReadFailure("start position outside the text");
    WorkingText rest = *this;
    rest.m_offset += start;
    return rest;
}

bool WorkingText::isViewOf(const QString &page) const
{
    // A page buffer is never written while a view holds it, so the same buffer is the same text.
    return m_page && m_page->text().constData() == page.constData() && m_page->text().size() == page.size();
}

void WorkingText::expect(std::initializer_list<QStringView> markers)
{
    if (m_page)
        m_page->expect(markers);
}

void WorkingText::rewind(const QString &page)
{
    if (!isViewOf(page))
        m_page = std::make_shared<PageText>(page);
    m_offset = 0;
}

template<typename Text>
void MarkerCursor<Text>::Rewind()
{
    rewind(m_primary, m_page);
}

template<typename Text>
void MarkerCursor<Text>::expectMarkers(std::initializer_list<QStringView> markers)
{
    Rewind();
    expect(m_primary, markers);
}

template<typename Text>
void MarkerCursor<Text>::Branch()
{
    m_secondary = m_primary;
}

template<typename Text>
void MarkerCursor<Text>::SkipPast(QStringView marker, qint32 advance, On on)
{
    Text &text = working(on);
    const qint64 start = qint64(find(text, marker)) + advance;
    m_start = qint32(start);
    if (start < 0 || start > text.size())
        fail(u"SkipPast \"%1\" (advance %2): start %3 outside the working string of %4 units"_s.arg(
            marker.toString(), QString::number(advance), QString::number(start), QString::number(text.size())));
    keepFrom(text, start);
}

template<typename Text>
QString MarkerCursor<Text>::CutBefore(QStringView endMarker, On on)
{
    const Text &text = working(on);
    const qsizetype end = find(text, endMarker);
    m_end = qint32(end);
    if (end < 0)
        fail(u"CutBefore \"%1\": end marker missing"_s.arg(endMarker.toString()));
    return before(text, end);
}

template class MarkerCursor<WorkingText>;
template class MarkerCursor<QString>;
