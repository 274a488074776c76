#include "fuzzplatform.h"
#include "markercursor.h"
#include "text.h"

// Input: a script of cursor operations, then "\n--\n", then the page. Each script byte picks an
// operation; markers are cut from the page itself, so they are found as often as not.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzPlatform platform;
    const QString input = pageText(data, size);
    const qsizetype split = input.indexOf(QStringLiteral("\n--\n"));
    const QString script = split < 0 ? input.left(16) : input.left(split);
    QString page = split < 0 ? input : input.mid(split + 4);

    QString primary, secondary;
    qint32 start = 0, end = 0;
    MarkerCursor cursor(page, primary, secondary, start, end);
    for (qsizetype i = 0; i < script.size(); ++i) {
        const char16_t op = script.at(i).unicode();
        const On on = (op & 0x10) ? On::Secondary : On::Primary;
        QString &text = on == On::Primary ? primary : secondary;
        const qsizetype at = page.isEmpty() ? 0 : (op * 7919) % page.size();
        const QString marker = page.mid(at, 1 + op % 5);
        const int advance = int(op % 40) - 3;
        try {
            switch (op % 4) {
            case 0:
                cursor.Rewind();
                if (primary != page)
                    broken("Rewind does not restore the page");
                break;
            case 1:
                cursor.Branch();
                if (secondary != primary)
                    broken("Branch does not copy the primary string");
                break;
            case 2: {
                const QString before = text;
                cursor.SkipPast(marker, advance, on);
                const qsizetype expected = before.indexOf(marker) + advance;
                if (start != expected || text != before.mid(expected))
                    broken("SkipPast keeps the wrong text");
                break;
            }
            case 3: {
                const QString before = text;
                const QString value = cursor.CutBefore(marker, on);
                if (text != before || !before.startsWith(value) || before.mid(value.size(), marker.size()) != marker)
                    broken("CutBefore cut the wrong value");
                (void)trimmed(value);
                break;
            }
            }
        } catch (const ReadFailure &) {
            // A failing step is allowed; the next one goes on from the state it left.
        }
    }
    return 0;
}
