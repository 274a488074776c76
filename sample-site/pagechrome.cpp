/*
 * Builds everything around a page's own content for two lottery sites: the head with its inline
 * style sheet, the header with menu and breadcrumb, the footer and the scripts. A caller fills in
 * a Page, calls documentStart, appends its sections and finishes with documentEnd, which closes
 * the main element that documentStart left open. Both look up the site's constant Look, whose menu
 * feeds the header, the footer and the JSON configuration alike. Style rules and icons are drawn
 * from seeded DrawRandom generators, so the order of the draws shapes the output. errorPage runs
 * the same sequence for a short status page.
 */
#include "pagechrome.h"

#include "sampledraws.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace PageChrome {

namespace {

// One link of the menu. header and footer escape both texts for HTML, but siteConfig puts them
// into JSON as they are, so neither may contain a double quote or a backslash.
struct MenuEntry
{
    QString label;
    QString path;
};

// One heading with its links. The label is also turned into element ids through slug, so two
// groups of a site must not have labels with the same slug. The order of the entries matters to
// footer, which shows every second one.
struct MenuGroup
{
    QString label;
    QList<MenuEntry> entries;
};

// Everything that tells the two sites apart in the shared parts of their pages.
struct Look
{
    QString siteName;
    // Used in the class names, the generated selectors and the script's queries. All of them read
    // it from here, so it can be changed in one place, but it must stay valid inside a CSS class
    // name.
    QString prefix; // prefix of the chrome's class names
    QString brand; // colours of the style sheet
    QString accent;
    QString tagline;
    QString phone;
    // header and footer mix this with constants of their own, so that each part draws from a
    // separate sequence.
    quint64 seed; // seed of the generated style sheet and icons
    QList<MenuGroup> menu;
};

// Turns a label into lower-case ASCII for ids and paths. Each run of other characters becomes a
// single dash: "Odds & Prizes" gives "odds-prizes". Text without any ASCII letter or digit gives
// an empty result.
QString slug(const QString &text)
{
    QString result;
    // True while the last character added is a dash, which is how the three characters of " & "
    // become one.
    bool dash = false;
    for (const QChar c : text) {
        // The limit of 0x80 is needed because isLetterOrNumber also accepts accented letters. With
        // it, "Español" becomes "espa-ol".
        if (c.isLetterOrNumber() && c.unicode() < 0x80) {
            result += c.toLower();
            dash = false;
        } else if (!dash && !result.isEmpty()) {
            // Reached only when the result has content, so a slug never begins with a dash.
            result += u'-';
            dash = true;
        }
    }
    // Text that ends in punctuation or a space leaves one dash behind; "Help!" is "help-" until
    // this step.
    if (result.endsWith(u'-'))
        result.chop(1);
    return result;
}

// Builds the menu in display order. The eight draw games give five entries each, so this group
// alone has forty links.
QList<MenuGroup> illinoisMenu()
{
    QList<MenuGroup> menu;
    MenuGroup games { u"Draw Games"_s, {} };
    const QList<std::pair<QString, QString>> drawGames {
        { u"Powerball"_s, u"powerball"_s },
        { u"Mega Millions"_s, u"megamillions"_s },
        { u"Lotto"_s, u"lotto"_s },
        { u"Lucky Day Lotto"_s, u"luckydaylotto"_s },
        { u"Pick 3"_s, u"pick3"_s },
        { u"Pick 4"_s, u"pick4"_s },
        { u"Cash Pop"_s, u"cashpop"_s },
        { u"Millionaire Raffle"_s, u"raffle"_s },
    };
    for (const auto &[name, id] : drawGames) {
        games.entries.append({ name, u"/dbg/games/"_s + id });
        games.entries.append({ name + u" How to Play"_s, u"/dbg/games/"_s + id + u"/how-to-play"_s });
        // illinoisPage builds its path in the same way, and header compares the two for equality.
        games.entries.append({ name + u" Results"_s, u"/dbg/results/"_s + id });
        games.entries.append({ name + u" Odds & Prizes"_s, u"/dbg/games/"_s + id + u"/odds"_s });
        games.entries.append({ name + u" Game Rules"_s, u"/dbg/games/"_s + id + u"/rules"_s });
    }
    menu.append(games);
    MenuGroup instant { u"Instant Tickets"_s, {} };
    // One entry per ticket price: 5 gives "$5 Tickets" and the path /instant-tickets/price/5.
    for (const int price : { 1, 2, 3, 5, 10, 20, 30, 50 })
        instant.entries.append({ u"$%1 Tickets"_s.arg(price), u"/instant-tickets/price/%1"_s.arg(price) });
    instant.entries.append({ u"Prizes Remaining"_s, u"/instant-tickets/prizes-remaining"_s });
    instant.entries.append({ u"Ended Games"_s, u"/instant-tickets/ended"_s });
    menu.append(instant);
    menu.append({ u"Online Play"_s,
        { { u"Play Online"_s, u"/online"_s }, { u"Fast Play Online"_s, u"/online/fast-play"_s },
            { u"eInstants"_s, u"/online/einstants"_s }, { u"Subscriptions"_s, u"/online/subscriptions"_s },
            { u"My Account"_s, u"/account"_s } } });
    menu.append({ u"Winners"_s,
        { { u"Recent Winners"_s, u"/winners"_s }, { u"Claiming Prizes"_s, u"/winners/claiming"_s },
            { u"Unclaimed Prizes"_s, u"/winners/unclaimed"_s },
            { u"Check My Numbers"_s, u"/dbg/check-numbers"_s } } });
    menu.append({ u"Where to Play"_s,
        { { u"Retailer Locator"_s, u"/retailers"_s }, { u"Become a Retailer"_s, u"/retailers/become"_s } } });
    menu.append({ u"Help"_s,
        { { u"Frequently Asked Questions"_s, u"/help/faq"_s }, { u"Contact Us"_s, u"/help/contact"_s },
            { u"Responsible Gaming"_s, u"/responsible-gaming"_s }, { u"Español"_s, u"/es"_s } } });
    return menu;
}

// Has the same shape as illinoisMenu, but the second text of a game is its full path instead of an
// id, and the extra entries of a game select a tab through the query.
QList<MenuGroup> floridaMenu()
{
    QList<MenuGroup> menu;
    MenuGroup games { u"Games"_s, {} };
    const QList<std::pair<QString, QString>> drawGames {
        { u"Powerball"_s, u"/powerball"_s },
        { u"Mega Millions"_s, u"/megaMillions"_s },
        { u"Florida Lotto"_s, u"/lotto"_s },
        { u"Jackpot Triple Play"_s, u"/jackpotTriplePlay"_s },
        { u"Cash4Life"_s, u"/cash4Life"_s },
        { u"Fantasy 5"_s, u"/fantasy5"_s },
        { u"Pick 5"_s, u"/pick5"_s },
        { u"Pick 4"_s, u"/pick4"_s },
        { u"Pick 3"_s, u"/pick3"_s },
        { u"Pick 2"_s, u"/pick2"_s },
        { u"Cash Pop"_s, u"/cashPop"_s },
    };
    for (const auto &[name, path] : drawGames) {
        games.entries.append({ name, path });
        games.entries.append({ name + u" How to Play"_s, path + u"?tab=howToPlay"_s });
        games.entries.append({ name + u" Odds and Prizes"_s, path + u"?tab=odds"_s });
        // All eleven games share this path with "Winning Number Search" further down. On a page
        // with that path, header therefore marks twelve entries as current.
        games.entries.append({ name + u" Past Results"_s, u"/site/winningNumberSearch"_s });
    }
    menu.append(games);
    MenuGroup scratch { u"Scratch-Offs"_s, {} };
    for (const int price : { 1, 2, 3, 5, 10, 20, 30, 50 })
        scratch.entries.append({ u"$%1 Games"_s.arg(price), u"/scratch-offs?price=%1"_s.arg(price) });
    scratch.entries.append({ u"Remaining Prizes"_s, u"/scratch-offs/remainingPrizes"_s });
    scratch.entries.append({ u"Ending Games"_s, u"/scratch-offs/ending"_s });
    menu.append(scratch);
    menu.append({ u"Winning Numbers"_s,
        { { u"Winning Number Search"_s, u"/site/winningNumberSearch"_s },
            { u"Check Your Tickets"_s, u"/ticketChecker"_s },
            { u"Drawing Schedule"_s, u"/drawingSchedule"_s },
            { u"Watch the Drawings"_s, u"/drawings/video"_s } } });
    menu.append({ u"Promotions"_s,
        { { u"Second Chance"_s, u"/secondChance"_s }, { u"Current Promotions"_s, u"/promotions"_s },
            { u"Loyalty Rewards"_s, u"/rewards"_s } } });
    menu.append({ u"Claiming"_s,
        { { u"How to Claim"_s, u"/claiming"_s }, { u"District Offices"_s, u"/claiming/offices"_s },
            { u"Winners’ Stories"_s, u"/winners"_s } } });
    menu.append({ u"About Us"_s,
        { { u"Education Funding"_s, u"/education"_s }, { u"Retailers"_s, u"/retailers"_s },
            { u"Play Responsibly"_s, u"/playResponsibly"_s }, { u"Español"_s, u"/es"_s } } });
    return menu;
}

const Look &look(Site site)
{
    // The first call builds the looks of both sites, whichever one is asked for. They last until
    // the program ends, so the functions below can hold references to a Look and its prefix.
    static const Look illinois { u"Illinois Lottery"_s, u"il-"_s, u"#0b2d71"_s, u"#e4002b"_s,
        u"Play responsibly. Must be 18 or older to play."_s, u"1-800-252-1775"_s, 0x111C'0DE5ULL,
        illinoisMenu() };
    static const Look florida { u"Florida Lottery"_s, u"fl-"_s, u"#003b71"_s, u"#f7a800"_s,
        u"Please play responsibly. Must be 18 or older to play."_s, u"850-487-7777"_s, 0xF10C'0DE5ULL,
        floridaMenu() };
    // A site other than Illinois gets the Florida look, so a third site would need its own case
    // here.
    return site == Site::Illinois ? illinois : florida;
}

// A style sheet of the size and shape of a production bundle: a hand-written base, then
// component rules with their variants, some of them inside media queries.
QString styleSheet(const Look &l)
{
    struct Property
    {
        QString name;
        QList<QString> values;
    };
    static const QList<Property> properties {
        { u"display"_s,
            { u"block"_s, u"flex"_s, u"inline-flex"_s, u"grid"_s, u"none"_s, u"inline-block"_s } },
        { u"margin"_s, { u"0"_s, u"0 auto"_s, u"8px 0"_s, u"16px 0 24px"_s, u"0 0 12px"_s, u"4px 8px"_s } },
        { u"padding"_s, { u"0"_s, u"4px 8px"_s, u"8px 16px"_s, u"12px 24px"_s, u"24px"_s, u"2rem 1rem"_s } },
        { u"color"_s, { l.brand, l.accent, u"#ffffff"_s, u"#1a1a1a"_s, u"#4a4a4a"_s, u"#6b7280"_s } },
        { u"background-color"_s, { l.brand, u"#ffffff"_s, u"#f4f6f9"_s, u"transparent"_s, u"#eef2f7"_s } },
        { u"font-size"_s,
            { u"0.75rem"_s, u"0.875rem"_s, u"1rem"_s, u"1.125rem"_s, u"1.5rem"_s, u"2.25rem"_s } },
        { u"font-weight"_s, { u"400"_s, u"500"_s, u"600"_s, u"700"_s, u"800"_s } },
        { u"line-height"_s, { u"1"_s, u"1.2"_s, u"1.4"_s, u"1.5"_s, u"24px"_s } },
        { u"border-radius"_s, { u"0"_s, u"4px"_s, u"8px"_s, u"50%"_s, u"999px"_s } },
        { u"border"_s,
            { u"0"_s, u"1px solid #d8dde6"_s, u"2px solid "_s + l.brand, u"1px dashed #c4c9d2"_s } },
        { u"gap"_s, { u"4px"_s, u"8px"_s, u"12px"_s, u"16px"_s, u"1.5rem"_s } },
        { u"align-items"_s, { u"center"_s, u"flex-start"_s, u"flex-end"_s, u"stretch"_s, u"baseline"_s } },
        { u"justify-content"_s, { u"center"_s, u"space-between"_s, u"flex-start"_s, u"space-around"_s } },
        { u"text-transform"_s, { u"none"_s, u"uppercase"_s, u"capitalize"_s } },
        { u"letter-spacing"_s, { u"0"_s, u"0.02em"_s, u"0.05em"_s, u".08em"_s } },
        { u"width"_s, { u"100%"_s, u"auto"_s, u"48px"_s, u"50%"_s, u"calc(100% - 32px)"_s } },
        { u"max-width"_s, { u"none"_s, u"1200px"_s, u"640px"_s, u"100%"_s, u"320px"_s } },
        { u"box-shadow"_s,
            { u"none"_s, u"0 1px 2px rgba(0,0,0,.08)"_s, u"0 4px 12px rgba(0,0,0,.12)"_s,
                u"inset 0 -2px 0 "_s + l.accent } },
        { u"transition"_s,
            { u"all .2s ease"_s, u"color .15s ease-in-out"_s, u"opacity .3s linear"_s,
                u"transform .25s cubic-bezier(.4,0,.2,1)"_s } },
        { u"position"_s, { u"relative"_s, u"absolute"_s, u"static"_s, u"sticky"_s } },
        { u"z-index"_s, { u"1"_s, u"10"_s, u"100"_s, u"1000"_s } },
        { u"opacity"_s, { u"1"_s, u".85"_s, u".6"_s, u"0"_s } },
        { u"text-align"_s, { u"left"_s, u"center"_s, u"right"_s } },
        { u"overflow"_s, { u"hidden"_s, u"visible"_s, u"auto"_s } },
    };
    // With the 14 element suffixes below, these 42 names make 588 pairs, each a candidate for a
    // group of rules.
    static const QList<QString> blocks {
        u"header"_s,
        u"topbar"_s,
        u"nav"_s,
        u"megamenu"_s,
        u"hero"_s,
        u"card"_s,
        u"button"_s,
        u"footer"_s,
        u"promo"_s,
        u"banner"_s,
        u"grid"_s,
        u"tile"_s,
        u"modal"_s,
        u"toast"_s,
        u"search"_s,
        u"breadcrumb"_s,
        u"tabs"_s,
        u"accordion"_s,
        u"table"_s,
        u"form"_s,
        u"field"_s,
        u"badge"_s,
        u"icon"_s,
        u"logo"_s,
        u"social"_s,
        u"legal"_s,
        u"alert"_s,
        u"tooltip"_s,
        u"carousel"_s,
        u"media"_s,
        u"video"_s,
        u"ticker"_s,
        u"store"_s,
        u"retailer"_s,
        u"claim"_s,
        u"faq"_s,
        u"odds"_s,
        u"countdown"_s,
        u"subscribe"_s,
        u"cookie"_s,
        u"pagination"_s,
        u"drawer"_s,
    };
    // The first entry adds nothing to the name, so the block itself can get rules as well as its
    // parts.
    static const QList<QString> elements {
        QString(),
        u"__inner"_s,
        u"__heading"_s,
        u"__body"_s,
        u"__item"_s,
        u"__link"_s,
        u"__icon"_s,
        u"__label"_s,
        u"__image"_s,
        u"__caption"_s,
        u"__footer"_s,
        u"__list"_s,
        u"__wrapper"_s,
        u"__text"_s,
    };
    // Appended after block and element, as in "card__link--active".
    static const QList<QString> modifiers {
        u"--active"_s,
        u"--primary"_s,
        u"--secondary"_s,
        u"--large"_s,
        u"--small"_s,
        u"--hidden"_s,
        u"--open"_s,
        u"--dark"_s,
        u"--highlight"_s,
        u"--disabled"_s,
    };
    // Each text follows "@media " directly, so a media type such as print fits as well as a
    // condition in brackets.
    static const QList<QString> breakpoints {
        u"(min-width:576px)"_s,
        u"(min-width:768px)"_s,
        u"(min-width:992px)"_s,
        u"(min-width:1200px)"_s,
        u"print"_s,
        u"(prefers-reduced-motion:reduce)"_s,
    };

    // Every choice below draws from this one generator. Adding an entry to a list or moving a draw
    // changes the rules generated after it.
    DrawRandom random(l.seed);
    QString css;
    // Only a hint that saves repeated reallocation while the text grows; the sheet may become
    // longer.
    css.reserve(90'000);
    // The base rules use plain selectors without the site prefix. Among them, sr-only hides text
    // from view but leaves it to screen readers, which the labels of the menu and search controls
    // in header depend on.
    css += u":root{--brand:"_s + l.brand + u";--accent:"_s + l.accent
        + u";--text:#1a1a1a;--muted:#6b7280;--surface:#ffffff;--radius:8px;--font:\"Source Sans Pro\","
          "\"Helvetica Neue\",Arial,sans-serif}\n"
          "*,*::before,*::after{box-sizing:border-box}\n"
          "html{-webkit-text-size-adjust:100%;font-size:16px}\n"
          "body{margin:0;font-family:var(--font);color:var(--text);background:#f4f6f9;line-height:1.5}\n"
          "a{color:var(--brand);text-decoration:none}a:hover,a:focus{text-decoration:underline}\n"
          "img,svg{max-width:100%;height:auto;vertical-align:middle}\n"
          "table{border-collapse:collapse;width:100%}th,td{padding:8px 12px;text-align:left}\n"
          "button{font:inherit;cursor:pointer}\n"
          ".sr-only{position:absolute;width:1px;height:1px;padding:0;margin:-1px;overflow:hidden;"
          "clip:rect(0,0,0,0);white-space:nowrap;border:0}\n"_s;

    // Makes one complete rule from a name without dot or prefix: "card__link" becomes
    // ".il-card__link{...}" for Illinois. It captures the generator by reference, so each call
    // moves the shared sequence on.
    auto rule = [&](const QString &selector) -> QString {
        QString body;
        const int count = random.between(2, 6);
        for (int i = 0; i < count; ++i) {
            // The same property can come up twice in one rule. That is still valid CSS, where the
            // later declaration wins.
            const Property &p = random.choose(properties);
            body += p.name + u':' + random.choose(p.values) + u';';
        }
        // Drops the last semicolon, which CSS doesn't need before the closing brace.
        body.chop(1);
        return u'.' + l.prefix + selector + u'{' + body + u"}\n"_s;
    };

    // The media block being filled. inMedia counts the groups in it, and zero means that no block
    // is open.
    QString media;
    int inMedia = 0;
    for (const QString &block : blocks) {
        for (const QString &element : elements) {
            // Leaves out some pairs, so not every part has rules. A skipped pair uses up just this
            // one draw.
            if (random.between(0, 4) == 0)
                continue;
            const QString name = block + element;
            // The base rule, its modifiers and its hover rule are collected first, so that they
            // end up together, either in the sheet or in a media block.
            QString rules = rule(name);
            for (const QString &modifier : modifiers) {
                if (random.between(0, 5) == 0)
                    rules += rule(name + modifier);
            }
            if (random.between(0, 3) == 0)
                rules += rule(name + u":hover"_s);
            if (random.between(0, 6) == 0) {
                // Assigns instead of appending, which throws away the previous block's text. That
                // text is already in the sheet by then.
                if (inMedia == 0)
                    media = u"@media "_s + random.choose(breakpoints) + u"{\n"_s;
                media += rules;
                // The sixth group closes the block, and resetting the count makes the next chosen
                // group open a new one with a new condition.
                if (++inMedia == 6) {
                    css += media + u"}\n"_s;
                    inMedia = 0;
                }
            } else {
                css += rules;
            }
        }
    }
    // Writes out a block that was still open when the loops ended. With 20 chosen groups, three
    // blocks of six are already written and the last two groups would be lost without this.
    if (inMedia > 0)
        css += media + u"}\n"_s;
    return css;
}

// An icon as inline SVG, drawn from a seeded path: as heavy as the real sites' icon sprites.
QString icon(DrawRandom &random, const QString &label, const QString &prefix)
{
    // The path starts inside the 24 by 24 view box. The generator belongs to the caller and moves
    // on with each icon, so the order in which icons are requested affects their shapes.
    QString path = u"M%1 %2"_s.arg(random.between(2, 22)).arg(random.between(2, 22));
    const int segments = random.between(14, 30);
    for (int i = 0; i < segments; ++i) {
        // Each segment is one relative cubic curve of three points. A coordinate is glued together
        // from two draws around the dot, so -3 and 45 give "-3.45". Each arg call fills the lowest
        // marker left, and since C++17 such a chain is evaluated from left to right, so the draws
        // fill the markers in order.
        path += u"c%1.%2 %3.%4 %5.%6 %7.%8 %9.%10 %11.%12"_s.arg(random.between(-9, 9))
                    .arg(random.between(0, 99))
                    .arg(random.between(-9, 9))
                    .arg(random.between(0, 99))
                    .arg(random.between(-9, 9))
                    .arg(random.between(0, 99))
                    .arg(random.between(-9, 9))
                    .arg(random.between(0, 99))
                    .arg(random.between(-9, 9))
                    .arg(random.between(0, 99))
                    .arg(random.between(-9, 9))
                    .arg(random.between(0, 99));
    }
    path += u'z';
    // The label isn't escaped here, so callers must pass text without quotes or ampersands. The
    // fill follows the text colour of the element around the icon.
    return u"<svg class=\""_s + prefix
        + u"icon\" viewBox=\"0 0 24 24\" width=\"24\" height=\"24\" role=\"img\" "
          "aria-label=\""_s
        + label + u"\" focusable=\"false\"><path fill=\"currentColor\" d=\""_s + path + u"\"/></svg>"_s;
}

// Writes the JSON configuration in one pass over the menu, building the menu tree and the
// analytics events side by side. Labels aren't HTML-escaped because browsers don't decode entities
// inside a script element.
QString siteConfig(const Look &l, const Page &page)
{
    QString menu;
    QString events;
    // Runs on across the groups, so no event id repeats. The Illinois menu has 65 entries with two
    // events each, which gives ev0001 to ev0130.
    int eventId = 0;
    for (const MenuGroup &group : l.menu) {
        // Starts afresh for each group, while the events list keeps growing across all of them.
        QString children;
        for (const MenuEntry &entry : group.entries) {
            if (!children.isEmpty())
                children += u',';
            children += u"{\"label\":\""_s + entry.label + u"\",\"href\":\""_s + entry.path + u"\"}"_s;
            for (const QString &action : { u"click"_s, u"hover"_s }) {
                if (!events.isEmpty())
                    events += u",\n"_s;
                ++eventId;
                // The number is padded to four digits, and the value is its remainder by 7: the
                // ninth event is "ev0009" with value 2. One arg call inserts the three texts
                // together, so marker-like text in one of them isn't filled by the next.
                events += u"{\"id\":\"ev%1\",\"category\":\"navigation\",\"action\":\"%2\",\"label\":\"%3 / "
                          u"%4\","
                          "\"value\":%5}"_s.arg(eventId, 4, 10, QChar(u'0'))
                              .arg(action, group.label, entry.label)
                              .arg(eventId % 7);
            }
        }
        if (!menu.isEmpty())
            menu += u",\n"_s;
        // The id is the same slug that header puts after "menu-" for the group's panel; "Draw
        // Games" gives "draw-games".
        menu += u"{\"label\":\""_s + group.label + u"\",\"id\":\""_s + slug(group.label)
            + u"\",\"children\":["_s + children + u"]}"_s;
    }
    // The page contributes only its path. The rest is the same on every page of a site.
    return u"{\"site\":\""_s + l.siteName + u"\",\"locale\":\"en-US\",\"path\":\""_s + page.path
        + u"\",\"build\":\"2024.11.3-r1842\",\"features\":{\"cookieBanner\":true,\"liveChat\":false,"
          "\"retailerMap\":true,\"secondChance\":true,\"darkMode\":false},\n\"menu\":[\n"_s
        + menu + u"],\n\"analytics\":{\"provider\":\"tag-manager\",\"events\":[\n"_s + events + u"]}}"_s;
}

QString header(const Look &l, const Page &page)
{
    const QString &p = l.prefix;
    // A new generator for each call, from which the logo, menu and search icons are drawn in that
    // order.
    DrawRandom random(l.seed ^ 0xA11);
    QString html;
    // The target is the main element that documentStart opens, so the two ids must stay the same.
    html += u"<a class=\""_s + p + u"skip-link\" href=\"#main\">Skip to main content</a>\n"_s;
    // Starts hidden. uiScript reveals it when no consent cookie is found, and finds it through the
    // class name and its button through the data attribute.
    html += u"<div class=\""_s + p
        + u"cookie\" role=\"dialog\" aria-live=\"polite\" aria-label=\"Cookie notice\" "
          "hidden>\n<p class=\""_s
        + p
        + u"cookie__text\">We use cookies to give you the best experience on our site. By continuing you "
          "agree to our use of cookies as described in our privacy policy.</p>\n<button class=\""_s
        + p + u"button "_s + p
        + u"button--primary\" type=\"button\" data-cookie-accept>Accept</button>\n</div>\n"_s;
    html += u"<header class=\""_s + p + u"header\">\n<div class=\""_s + p + u"topbar\">\n<ul class=\""_s + p
        + u"topbar__list\">\n"_s;
    // The path comes from the label itself: "Media Center" leads to /media-center. Renaming an
    // item therefore also moves its link.
    for (const QString &item :
        { u"Retailers"_s, u"Media Center"_s, u"Careers"_s, u"Contact"_s, u"Sign In"_s, u"Español"_s }) {
        html += u"<li class=\""_s + p + u"topbar__item\"><a class=\""_s + p + u"topbar__link\" href=\"/"_s
            + slug(item) + u"\">"_s + item + u"</a></li>\n"_s;
    }
    html += u"</ul>\n</div>\n<div class=\""_s + p + u"header__inner\">\n<a class=\""_s + p
        + u"logo\" href=\"/\" aria-label=\""_s + l.siteName + u" home\">"_s + icon(random, l.siteName, p)
        + u"<span class=\""_s + p + u"logo__text\">"_s + l.siteName + u"</span></a>\n"_s;
    html += u"<button class=\""_s + p
        + u"nav__toggle\" type=\"button\" aria-expanded=\"false\" "
          "aria-controls=\"primary-menu\"><span class=\"sr-only\">Menu</span>"_s
        + icon(random, u"Menu"_s, p) + u"</button>\n"_s;
    html += u"<nav class=\""_s + p + u"nav\" id=\"primary-menu\" aria-label=\"Primary\">\n<ul class=\""_s + p
        + u"nav__list\">\n"_s;
    for (const MenuGroup &group : l.menu) {
        // Ties a group's button to its panel. uiScript reads aria-controls from the button and
        // looks up the panel by that id.
        const QString id = slug(group.label);
        html += u"<li class=\""_s + p + u"nav__item\">\n<button class=\""_s + p
            + u"nav__link\" type=\"button\" aria-expanded=\"false\" aria-controls=\"menu-"_s + id + u"\">"_s
            + escaped(group.label) + u"</button>\n<div class=\""_s + p + u"megamenu\" id=\"menu-"_s + id
            + u"\" hidden>\n<ul class=\""_s + p + u"megamenu__list\">\n"_s;
        for (const MenuEntry &entry : group.entries) {
            // The whole path must match, query included, so the page /powerball marks its own
            // entry but not /powerball?tab=odds.
            const bool active = entry.path == page.path;
            // The tracking label joins group and entry, such as
            // "nav-draw-games-powerball-results". The group keeps equal entry names apart, and
            // uiScript reports this value on a click.
            html += u"<li class=\""_s + p + u"megamenu__item"_s
                + (active ? u" "_s + p + u"megamenu__item--active"_s : QString()) + u"\"><a class=\""_s + p
                + u"megamenu__link\" href=\""_s + escaped(entry.path) + u"\" data-track=\"nav-"_s
                + slug(group.label + u' ' + entry.label) + u"\""_s
                + (active ? u" aria-current=\"page\""_s : QString()) + u'>' + escaped(entry.label)
                + u"</a></li>\n"_s;
        }
        html += u"</ul>\n</div>\n</li>\n"_s;
    }
    html += u"</ul>\n</nav>\n<form class=\""_s + p
        + u"search\" action=\"/search\" method=\"get\" role=\"search\">"
          "<label class=\"sr-only\" for=\"site-search\">Search</label><input class=\""_s
        + p
        + u"search__field\" id=\"site-search\" type=\"search\" name=\"q\" placeholder=\"Search\">"
          "<button class=\""_s
        + p + u"search__button\" type=\"submit\">"_s + icon(random, u"Search"_s, p)
        + u"</button></form>\n</div>\n</header>\n"_s;
    // The breadcrumb shows the title up to the first " | ": "Powerball Results | Illinois Lottery"
    // gives "Powerball Results". A title without that separator is shown whole.
    html += u"<nav class=\""_s + p + u"breadcrumb\" aria-label=\"Breadcrumb\">\n<ol class=\""_s + p
        + u"breadcrumb__list\">\n<li class=\""_s + p
        + u"breadcrumb__item\"><a href=\"/\">Home</a></li>\n<li class=\""_s + p
        + u"breadcrumb__item\" aria-current=\"page\">"_s + escaped(page.title.section(u" | "_s, 0, 0))
        + u"</li>\n</ol>\n</nav>\n"_s;
    return html;
}

QString footer(const Look &l, const Page &page)
{
    const QString &p = l.prefix;
    // Mixed with a different constant than in header, so the social icons have a sequence of their
    // own.
    DrawRandom random(l.seed ^ 0xF00);
    QString html;
    html += u"<footer class=\""_s + p + u"footer\">\n<div class=\""_s + p + u"footer__inner\">\n"_s;
    for (const MenuGroup &group : l.menu) {
        html += u"<section class=\""_s + p + u"footer__list\" aria-labelledby=\"footer-"_s + slug(group.label)
            + u"\">\n<h2 class=\""_s + p + u"footer__heading\" id=\"footer-"_s + slug(group.label) + u"\">"_s
            + escaped(group.label) + u"</h2>\n<ul>\n"_s;
        // Takes entries 0, 2, 4 and so on, which keeps the footer shorter than the menu: a group
        // of five shows three links. In the Illinois draw games, five entries per game make the
        // kept ones alternate from game to game.
        for (qsizetype i = 0; i < group.entries.size(); i += 2) {
            html += u"<li><a class=\""_s + p + u"footer__link\" href=\""_s + escaped(group.entries[i].path)
                + u"\">"_s + escaped(group.entries[i].label) + u"</a></li>\n"_s;
        }
        html += u"</ul>\n</section>\n"_s;
    }
    html += u"<div class=\""_s + p + u"social\">\n"_s;
    // The icons are drawn in list order, so inserting a network changes the icons after it.
    for (const QString &network : { u"Facebook"_s, u"X"_s, u"Instagram"_s, u"YouTube"_s, u"TikTok"_s }) {
        html += u"<a class=\""_s + p + u"social__link\" href=\"/social/"_s + slug(network)
            + u"\" rel=\"noopener\">"_s + icon(random, network, p) + u"</a>\n"_s;
    }
    html += u"</div>\n<div class=\""_s + p + u"legal\">\n<p class=\""_s + p + u"legal__text\">"_s + l.tagline
        + u" If you or someone you know has a gambling problem, help is available. Call "_s + l.phone
        + u" or visit the responsible gaming page.</p>\n<p class=\""_s + p
        + u"legal__text\">In the event of a discrepancy, official drawing results shall prevail. All winning "
          "tickets must be redeemed in the state where purchased. Prize amounts shown are estimates and may "
          "change.</p>\n<p class=\""_s
        + p + u"legal__text\">© "_s + QString::number(page.today.year()) + u' ' + l.siteName
        + u". All rights reserved. · <a href=\"/privacy\">Privacy Policy</a> · <a href=\"/terms\">Terms of "
          "Use</a> · <a href=\"/accessibility\">Accessibility</a></p>\n</div>\n</div>\n</footer>\n"_s;
    return html;
}

// Adds the behaviour that header's markup prepares: opening menu panels, the cookie notice and
// click tracking. It looks up elements as soon as it runs, so it has to come after them in the
// document, which documentEnd ensures.
QString uiScript(const Look &l)
{
    // The first click on a menu button finds aria-expanded "false", sets it to "true" and shows
    // the panel; the next click reverses both. Accepting cookies stores consent for 31,536,000
    // seconds, which is 365 days. Tracking uses one listener on the document, which finds the link
    // around the clicked element and does nothing if dataLayer doesn't exist.
    return u"<script>\n(function () {\n  'use strict';\n  var root = document.documentElement;\n"
           "  var toggles = document.querySelectorAll('."_s
        + l.prefix
        + u"nav__link');\n  Array.prototype.forEach.call(toggles, function (button) {\n"
          "    button.addEventListener('click', function () {\n"
          "      var open = button.getAttribute('aria-expanded') === 'true';\n"
          "      var panel = document.getElementById(button.getAttribute('aria-controls'));\n"
          "      button.setAttribute('aria-expanded', open ? 'false' : 'true');\n"
          "      if (panel) { panel.hidden = open; }\n    });\n  });\n"
          "  var banner = document.querySelector('."_s
        + l.prefix
        + u"cookie');\n  if (banner && !/consent=1/.test(document.cookie)) {\n    banner.hidden = false;\n"
          "    banner.querySelector('[data-cookie-accept]').addEventListener('click', function () {\n"
          "      document.cookie = 'consent=1; path=/; max-age=31536000';\n      banner.hidden = true;\n"
          "    });\n  }\n  document.addEventListener('click', function (event) {\n"
          "    var link = event.target.closest ? event.target.closest('[data-track]') : null;\n"
          "    if (link && window.dataLayer) {\n"
          "      window.dataLayer.push({ event: 'navigation', label: link.getAttribute('data-track') });\n"
          "    }\n  });\n  root.classList.add('is-ready');\n}());\n</script>\n"_s;
}

} // namespace

// Replaces angle brackets, ampersands and double quotes but not single quotes, so the result fits
// element text and attributes in double quotes. Escape a text only once, or "&amp;" would show up
// on the page.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Returns the document up to and including the opening main tag, so the result isn't a whole page
// until documentEnd has been added. Title, description, path and body class are escaped here and
// should arrive as plain text.
QString documentStart(const Page &page)
{
    const Look &l = look(page.site);
    QString html;
    // Makes room for the inline style sheet, the configuration and the content the caller appends
    // later. It sets no limit.
    html.reserve(160'000);
    html += u"<!DOCTYPE html>\n<html lang=\"en-US\" class=\"no-js\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"_s
        + escaped(page.title) + u"</title>\n<meta name=\"description\" content=\""_s
        + escaped(page.description) + u"\">\n<meta property=\"og:title\" content=\""_s + escaped(page.title)
        + u"\">\n<meta property=\"og:type\" content=\"website\">\n<meta property=\"og:site_name\" content=\""_s
        + l.siteName
        + u"\">\n<meta name=\"twitter:card\" content=\"summary_large_image\">\n"
          "<meta name=\"theme-color\" content=\""_s
        + l.brand + u"\">\n<link rel=\"canonical\" href=\""_s + escaped(page.path)
        + u"\">\n<link rel=\"icon\" href=\"/favicon.ico\" sizes=\"any\">\n"
          "<link rel=\"apple-touch-icon\" href=\"/apple-touch-icon.png\">\n"
          "<link rel=\"preload\" href=\"/assets/fonts/source-sans-pro-600.woff2\" as=\"font\" "
          "type=\"font/woff2\" crossorigin>\n<style>\n"_s
        + styleSheet(l) + u"</style>\n"_s;
    // The class swap runs while the head is still loading, so styles that depend on scripting can
    // apply from the start. The dataLayer array created here is the one uiScript pushes clicks to.
    html += u"<script>document.documentElement.className = "
            "document.documentElement.className.replace('no-js', 'js');</script>\n"
            "<script>window.dataLayer = window.dataLayer || [];\nfunction gtag() { "
            "dataLayer.push(arguments); }\n"
            "gtag('js', new Date());\ngtag('config', 'G-0000000000', { anonymize_ip: true });</script>\n"
            "<script id=\"site-config\" type=\"application/json\">"_s
        + siteConfig(l, page) + u"</script>\n"_s;
    // Ends the head and opens body and main. The header goes in between, so the skip link can jump
    // past it to the main element.
    html += u"<script "
            u"type=\"application/ld+json\">{\"@context\":\"https://schema.org\",\"@type\":\"Organization\","
            "\"name\":\""_s
        + l.siteName + u"\",\"url\":\"/\",\"contactPoint\":{\"@type\":\"ContactPoint\",\"telephone\":\""_s
        + l.phone + u"\",\"contactType\":\"customer service\"}}</script>\n</head>\n<body class=\""_s
        + escaped(page.bodyClass) + u"\">\n"_s + header(l, page) + u"<main id=\"main\" class=\""_s + l.prefix
        + u"main\">\n"_s;
    return html;
}

// Closes what documentStart opened, so it needs the same page. The state is inserted without
// escaping: it must be finished JSON and must not contain a closing script tag.
QString documentEnd(const Page &page, const QString &pageState)
{
    const Look &l = look(page.site);
    // The page state comes before the external bundle, which is loaded with async and may run as
    // soon as it arrives.
    return u"</main>\n"_s + footer(l, page) + uiScript(l)
        + u"<script id=\"page-state\" type=\"application/json\">"_s + pageState
        + u"</script>\n<script async src=\"/assets/js/vendor.bundle.js\"></script>\n</body>\n</html>\n"_s;
}

QString errorPage(Site site, QDate today, int status, const QString &heading, const QString &message)
{
    // Heading and message stay unescaped here because documentStart escapes them; the markup below
    // escapes them again from the originals. No menu entry has the path "/error", so none is
    // marked as current.
    const Page page { site, heading + u" | "_s + look(site).siteName, message, u"/error"_s, u"page-error"_s,
        today };
    const QString &p = look(site).prefix;
    // The status appears in the visible heading, as in "404 – " followed by the heading, and in
    // the page state as {"status":404}. Only the text is returned, so the response code itself is
    // up to the caller.
    return documentStart(page) + u"<section class=\""_s + p + u"alert "_s + p
        + u"alert--large\">\n<h1 class=\""_s + p + u"alert__heading\">"_s + QString::number(status) + u" – "_s
        + escaped(heading) + u"</h1>\n<p class=\""_s + p + u"alert__text\">"_s + escaped(message)
        + u"</p>\n<p><a class=\""_s + p + u"button "_s + p
        + u"button--primary\" href=\"/\">Back to the home page</a></p>\n</section>\n"_s
        + documentEnd(page, u"{\"status\":%1}"_s.arg(status));
}

} // namespace PageChrome
