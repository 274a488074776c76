#!/usr/bin/python3
"""The Florida Lotto values taken out of its game page and its range-search page with lxml.

What a person scripting the app's job would write: parse both pages and pick the same values
by element and class. Prints one JSON object: the values (for a look) and the mean time of one
game page plus one range-search page, over repeated runs.
Usage: lxml_lotto.py GAME.html SEARCH.html [SECONDS]
"""
import json
import sys
import time

from lxml import html


def read_game(data):
    root = html.fromstring(data)
    text = lambda path: root.xpath(path)[0].text_content().strip()
    rows = root.xpath('//table[@class="prizeTable"]/tbody/tr')
    return {
        "jackpot": text('//p[@class="gameJackpot"]'),
        "caption": text('//p[@class="regWeight"]'),
        "next_date": text('//p[@class="regWeight"]/following-sibling::p[1]'),
        "latest_date": text('//p[@class="latestDraw__label"]/following-sibling::p[1]'),
        "balls": [s.text_content() for s in root.xpath('//div[@class="gamePageBalls"]/span[@class="balls"]')],
        "multiplier": text('//div[@class="gamePageBalls"]/span[@class="balls multiplier"]'),
        "rollover": text('//p[@class="rollover"]'),
        "prize_table": [[td.text_content() for td in row.xpath("td")] for row in rows],
        "ezmatch": [td.text_content() for td in root.xpath('//table[contains(@class, "ez")]/tbody/tr[1]/td')],
    }


def read_search(data):
    root = html.fromstring(data)
    draws = []
    for row in root.xpath('//tr[@class="searchResults__row"]'):
        cells = [div.text_content() for div in row.xpath("td/a/div")]
        numbers, _, extra = cells[1].partition(" x")
        draws.append({"date": cells[0], "numbers": [n.strip() for n in numbers.split("-")], "xtra": "x" + extra})
    draws.reverse()
    return draws


def main():
    game = open(sys.argv[1], "rb").read()
    search = open(sys.argv[2], "rb").read()
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 2.0
    values = {"game": read_game(game), "search": read_search(search)[:10]}
    runs = 0
    begin = time.perf_counter()
    while time.perf_counter() - begin < seconds or runs < 3:
        read_game(game)
        read_search(search)
        runs += 1
    mean = (time.perf_counter() - begin) / runs
    print(json.dumps({"mean_ns": mean * 1e9, "runs": runs, "bytes": len(game) + len(search), "values": values}))


if __name__ == "__main__":
    main()
