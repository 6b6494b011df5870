#!/bin/sh
# Runs the benchmarks in bench/ (building them first if needed) RUNS times
# each (default 5) and prints the median figures with their ratios against
# the baselines measured in the same run.
#   tools/bench.sh            all of them
#   RUNS=9 tools/bench.sh     more runs
#   BUILD=dir tools/bench.sh  another build folder (default build)
#   BENCH_DIR=dir tools/bench.sh  benchmarks built elsewhere, e.g. of an older commit
#   BEFORE_DIR=dir tools/bench.sh  the still screens of large covers also run,
#                                  in turn, on the benchmarks of an older build
set -e
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
RUNS=${RUNS:-5}
[ "$RUNS" -ge 5 ] 2>/dev/null || RUNS=5

B=${BENCH_DIR:-$BUILD/bench}
if [ -z "$BENCH_DIR" ]; then
    if [ ! -f "$BUILD/build.ninja" ] && [ ! -f "$BUILD/Makefile" ]; then
        cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
    cmake --build "$BUILD" --parallel 4 --target bench_json bench_views bench_scroll bench_roundtrip \
        bench_events bench_startup bench_hello bench_hello_loaded bench_covers bench_replies bench_pages bench_answers bench_lists >/dev/null
fi
OUT=$(mktemp)
ERR=$(mktemp)
trap 'rm -f "$OUT" "$ERR"' EXIT
export QT_QPA_PLATFORM=offscreen

# Every benchmark runs once per round, so that a change in the machine's
# load falls on a figure and its baseline alike.
round() {
    for rows in 20000 200000; do "$B/bench_json" "$rows" || return 1; done
    for rows in 10000 20000 40000 200000; do
        for kind in icon bareicon table baretable; do
            case "$kind$rows" in icon10000|icon40000|bareicon10000|bareicon40000) continue ;; esac
            "$B/bench_views" "$kind" "$rows" || return 1
        done
    done
    "$B/bench_scroll" || return 1
    "$B/bench_roundtrip" 100 || return 1
    "$B/bench_events" 10000 || return 1
    "$B/bench_events" flood 5000 || return 1
    "$B/bench_events" large 100 || return 1
    "$B/bench_pages" || return 1
    for delay in 0 20 100; do "$B/bench_covers" "$delay" || return 1; done
    "$B/bench_covers" walk || return 1
    for kind in photo scan bigscan; do
        "$B/bench_covers" still-screen "$kind" || return 1
        if [ -n "$BEFORE_DIR" ]; then
            "$BEFORE_DIR/bench_covers" still-screen "$kind" | sed 's/^covers_/before_covers_/' || return 1
        fi
    done
    for rows in 31006 100000; do
        for how in sliced oneturn bare; do "$B/bench_replies" all "$rows" "$how" || return 1; done
    done
    for mode in append hostile hostile_inline heaviest heaviest_text; do "$B/bench_replies" "$mode" || return 1; done
    for kind in real empty texted nulls numbers; do "$B/bench_replies" held "$kind" || return 1; done
    for args in "real table" "real switch" "rows" "rows table" "rows tracks"; do "$B/bench_replies" held $args || return 1; done
    "$B/bench_replies" chunked || return 1
    for kind in command cover; do "$B/bench_answers" "$kind" || return 1; done
    "$B/bench_lists" classify 163680 || return 1
    for kind in clear free table; do "$B/bench_lists" "$kind" 162723 || return 1; done
    "$B/bench_lists" page 162723 || return 1
    "$B/bench_lists" page 162723 table || return 1
    RYN_BENCH_T0=$(date +%s%N) "$B/bench_hello" || return 1
    RYN_BENCH_T0=$(date +%s%N) "$B/bench_hello_loaded" || return 1
    RYN_BENCH_T0=$(date +%s%N) "$B/bench_startup" || return 1
}

echo "Running each benchmark $RUNS times..." >&2
i=0
while [ "$i" -lt "$RUNS" ]; do
    # The programs' own chatter would bury the table; it is shown on failure.
    round >>"$OUT" 2>>"$ERR" || { cat "$ERR" >&2; echo "a benchmark failed" >&2; exit 1; }
    i=$((i + 1))
done

python3 - "$OUT" "$RUNS" <<'PY'
import sys, statistics
values = {}
for line in open(sys.argv[1]):
    parts = line.split()
    if len(parts) == 2:
        values.setdefault(parts[0], []).append(float(parts[1]))
med = {k: statistics.median(v) for k, v in values.items()}

def v(key):
    return med.get(key, float('nan'))

rows = []
def ratio(label, key, base, target=None, unit='ms'):
    a, b = v(key), v(base)
    r = a / b if b else float('nan')
    verdict = '' if target is None else ('ok' if r <= target else 'MISSED')
    rows.append((label, '%.2f %s' % (a, unit), '%.2f %s' % (b, unit), '%.2fx' % r,
                 '' if target is None else '<= %gx' % target, verdict))
def value(label, key, target=None, unit=''):
    a = v(key)
    verdict = '' if target is None else ('ok' if a <= target else 'MISSED')
    rows.append((label, ('%.2f %s' % (a, unit)).strip(), '', '', '' if target is None else '<= %g' % target, verdict))

for n in ('20k', '200k'):
    ratio('JSON %s: project vs raw Jansson' % n, 'json_project_%s_ms' % n, 'json_jansson_%s_ms' % n, 1.1)
    ratio('JSON %s: QJsonDocument vs raw Jansson' % n, 'json_qjsondocument_%s_ms' % n, 'json_jansson_%s_ms' % n)
for n in ('20k', '200k'):
    ratio('IconTracks fill %s vs bare QListView' % n, 'fill_icon_%s_ms' % n, 'fill_bareicon_%s_ms' % n, 1.5)
    ratio('  peak RSS added', 'fill_icon_%s_peak_rss_mb' % n, 'fill_bareicon_%s_peak_rss_mb' % n, unit='MB')
for n in ('20k', '200k'):
    ratio('TableTracks fill %s vs bare QTableView' % n, 'fill_table_%s_ms' % n, 'fill_baretable_%s_ms' % n, 1.5)
    ratio('  peak RSS added', 'fill_table_%s_peak_rss_mb' % n, 'fill_baretable_%s_peak_rss_mb' % n, unit='MB')
    ratio('  reading every row as a page does', 'fill_table_%s_walk_ms' % n, 'fill_baretable_%s_walk_ms' % n, 1.5)
ga = v('fill_table_40k_ms') / v('fill_table_10k_ms')
gb = v('fill_baretable_40k_ms') / v('fill_baretable_10k_ms')
rows.append(('TableTracks growth 10k->40k vs bare', '%.2fx' % ga, '%.2fx' % gb, '%.2fx' % (ga / gb), '<= 1.5x',
             'ok' if ga / gb <= 1.5 else 'MISSED'))
value('Scroll 1,000-row grid: most requests per row', 'scroll_most_requests_per_row', 1)
value('  cover requests in all', 'scroll_cover_requests')
value('  count requests in all', 'scroll_count_requests')
value('  rows asked', 'scroll_rows_asked')
ratio('Command vs image GET round trip', 'roundtrip_command_ms', 'roundtrip_image_get_ms', 2.0)
ratio('Command socket option once set vs descriptor scan', 'nodelay_settled_us', 'nodelay_scan_us', 0.2, unit='us')
ratio('10,000 events: client+dispatcher vs bare Jansson', 'events_client_dispatch_ms', 'events_bare_jansson_ms', 3.0)
value('  events lost', 'events_lost', 0)
value('  events out of order', 'events_out_of_order', 0)
value('5,000 NowPlaying events in 1 s: longest GUI gap', 'flood_longest_gap_ms', 100, 'ms')
value('  most CPU within one gap', 'flood_longest_busy_ms', unit='ms')
value('  window thread CPU', 'flood_window_cpu_ms', 1000, 'ms')
value('  bar behind the last event by', 'flood_behind_ms', unit='ms')
value('  events lost', 'flood_lost', 0)
value('  events out of order', 'flood_out_of_order', 0)
ratio('100 events of 1 MiB pushed while each parses: most held vs one event', 'large_flood_most_held_mb',
      'large_flood_event_mb', 5.0, unit='MiB')
value('  peak RSS added', 'large_flood_peak_rss_added_mb', unit='MB')
value('  events lost', 'large_flood_lost', 0)
value('  events out of order', 'large_flood_out_of_order', 0)
value('Page open, connect to Music DB: longest GUI gap', 'page_connect_gap_ms', 60, 'ms')
value('Page open, Music DB from the side menu: longest GUI gap', 'page_musicdb_gap_ms', 60, 'ms')
value('Page open, album page from its tile: longest GUI gap', 'page_album_gap_ms', 60, 'ms')
value('  most CPU within one gap: connect', 'page_connect_busy_ms', unit='ms')
value('  most CPU within one gap: Music DB', 'page_musicdb_busy_ms', unit='ms')
value('  most CPU within one gap: album page', 'page_album_busy_ms', unit='ms')
ratio('Start-up CPU to the first frame vs hello world (QtWidgets alone)', 'startup_ryn_cpu_ms',
      'startup_hello_cpu_ms', 1.5)
ratio('  hello world with the web engine\'s libraries loaded vs alone', 'startup_hello_loaded_cpu_ms',
      'startup_hello_cpu_ms')
ratio('  wall time to the first frame vs hello world', 'startup_ryn_ms', 'startup_hello_ms')

# A figure beside its baseline with a limit on the figure itself.
def against(label, key, base, limit, unit='ms'):
    a, b = v(key), v(base)
    r = a / b if b else float('nan')
    rows.append((label, '%.2f %s' % (a, unit), '%.2f %s' % (b, unit), '%.2fx' % r,
                 '<= %g %s' % (limit, unit), 'ok' if a <= limit else 'MISSED'))
value('Cover screen: covers shown', 'covers_screen')
for d in (0, 20, 100):
    label = '%d covers at %d ms: background vs waiting fetch' % (v('covers_screen'), d)
    if d == 0:
        ratio(label, 'covers_background_0_ms', 'covers_waiting_0_ms', 1.0)
    elif d == 100:
        against(label, 'covers_background_100_ms', 'covers_waiting_100_ms', 1200)
    else:
        ratio(label, 'covers_background_%d_ms' % d, 'covers_waiting_%d_ms' % d)
    against('  largest GUI gap, fill and scroll', 'covers_background_%d_gap_ms' % d, 'covers_waiting_%d_gap_ms' % d, 100)
for d in (0, 20, 100):
    value('Fast scroll over 5,000 rows at %d ms: largest GUI gap' % d, 'covers_scroll_%d_gap_ms' % d, 100, 'ms')
    ratio('  final screen after the last step vs one screen\'s fill', 'covers_scroll_%d_final_ms' % d,
          'covers_background_%d_ms' % d, 2.0)
    value('  covers fetched', 'covers_scroll_%d_fetched' % d)
    value('  of them for rows off screen when asked', 'covers_scroll_%d_offscreen' % d)
against('6 large covers: largest GUI gap, worker vs window-thread decode', 'covers_large_worker_gap_ms',
        'covers_large_inline_gap_ms', 50)
ratio('  all shown, worker vs window-thread decode', 'covers_large_worker_ms', 'covers_large_inline_ms')
ratio('  window thread CPU per cover (%.0f MB) vs a small cover' % (v('covers_large_bytes') / 1e6),
      'covers_large_window_cpu_ms', 'covers_small_window_cpu_ms')
for kind in ('photo', 'scan', 'bigscan'):
    label = 'Still screen of 45 covers of %.1f MB: last shown (-1: not in 180 s)' % v('covers_still_%s_mb' % kind)
    if 'before_covers_still_%s_ms' % kind in med:
        ratio(label + ', vs before', 'covers_still_%s_ms' % kind, 'before_covers_still_%s_ms' % kind)
        value('  tiles blank before', 'before_covers_still_%s_blank' % kind)
    else:
        value(label, 'covers_still_%s_ms' % kind, unit='ms')
    value('  tiles blank', 'covers_still_%s_blank' % kind, 0)
ratio('6 large covers (%.0f MB) walked from cold memory vs decoded' % (v('covers_walk_bytes') / 1e6),
      'covers_walk_cold_ms', 'covers_walk_decode_ms', 0.05)
ratio('  walked from the caches vs decoded', 'covers_walk_warm_ms', 'covers_walk_decode_ms', 0.05)
for n, label in (('31k', '31,006'), ('100k', '100,000')):
    against('"All" over %s albums: longest GUI gap vs rows built in one turn' % label, 'replies_all_%s_gap_ms' % n,
            'replies_all_%s_oneturn_gap_ms' % n, 100)
    ratio('  peak RSS vs rows built in one turn', 'replies_all_%s_peak_mb' % n, 'replies_all_%s_oneturn_peak_mb' % n,
          unit='MB')
    against('  longest GUI gap vs the bare fill (rows handed to the grid, no request)', 'replies_all_%s_gap_ms' % n,
            'replies_all_%s_bare_gap_ms' % n, 100)
ratio('  memory added per row, 100,000 vs 31,006 albums', 'replies_all_100k_added_kb_per_row',
      'replies_all_31k_added_kb_per_row', 1.2, unit='KB')
against('1,000 albums appended to 30,000: GUI gap vs on the spot, rows copied', 'replies_append_gap_ms',
        'replies_append_inline_gap_ms', 40)
value('  longest of the 10 appends', 'replies_append_longest_gap_ms', unit='ms')
against('8 MiB of empty objects: longest GUI gap vs parsed on the spot', 'replies_hostile_gap_ms',
        'replies_hostile_inline_gap_ms', 100)
against('  peak RSS', 'replies_hostile_peak_mb', 'replies_hostile_inline_peak_mb', 400, unit='MB')
value('  answers (refused by the parsed-size bound)', 'replies_hostile_answers', 0)
value('Heaviest reply the bound lets through: peak RSS', 'replies_heaviest_peak_mb', 400, 'MB')
value('Longest text the byte bound lets through: peak RSS', 'replies_heaviest_text_peak_mb', 400, 'MB')
value('Longest real album listing (%.0f rows shown): peak RSS' % v('replies_held_real_rows'),
      'replies_held_real_peak_mb', unit='MB')
against('  in the table: peak RSS vs in the grid', 'replies_held_real_table_peak_mb', 'replies_held_real_peak_mb', 600,
        'MB')
against('  in the grid, then the table its page switched to: peak RSS vs in the grid', 'replies_held_real_switch_peak_mb',
        'replies_held_real_peak_mb', 600, 'MB')
for view, label in (('table', 'in the table'), ('tracks', 'on a track page, every column shown')):
    against('%.0f {} rows, "All", %s: peak RSS vs in the grid' % (v('replies_held_rows_rows'), label),
            'replies_held_rows_%s_peak_mb' % view, 'replies_held_rows_peak_mb', 600, 'MB')
for kind, label in (('empty', '1.69 million {} rows, "All"'), ('texted', '1.44 million {} beside 29 MB text'),
                    ('nulls', '6.7 million null rows, "All"'), ('numbers', '4.2 million number rows, "All"')):
    ratio('%s (%.0f rows shown): peak RSS vs longest real listing' % (label, v('replies_held_%s_rows' % kind)),
          'replies_held_%s_peak_mb' % kind, 'replies_held_real_peak_mb', 1.0, unit='MB')
for kind in ('command', 'cover'):
    for framing in ('chunked', 'gzip', 'gzip_chunked', 'deflate'):
        against('31 MiB %s, %s: longest turn of window CPU vs told length' % (kind, framing.replace('_', ' ')),
                'answers_%s_%s_turn_ms' % (kind, framing), 'answers_%s_plain_turn_ms' % kind, 20)
value('Filter menus answered with 163,680 rows each: longest GUI gap', 'lists_classify_gap_ms', 100, 'ms')
value('  menu entries made', 'lists_classify_entries', 60)
value('chunked answer, 16 MiB in 1 MiB chunks: time', 'replies_chunked_ms', unit='ms')
value('  window thread CPU for it', 'replies_chunked_cpu_ms', unit='ms')
value('162,723-album grid emptied: longest GUI gap', 'lists_clear_gap_ms', 100, 'ms')
value('  freed with its page: longest GUI gap', 'lists_free_gap_ms', 100, 'ms')
value('162,723-album table emptied: longest GUI gap', 'lists_table_clear_gap_ms', unit='ms')
value('162,723-album page ended (Home), grid: longest GUI gap', 'lists_page_free_gap_ms', 100, 'ms')
value('  peak memory', 'lists_page_peak_mb', unit='MB')
value('162,723-album page ended (Home), table: longest GUI gap', 'lists_page_table_free_gap_ms', 100, 'ms')
value('  peak memory', 'lists_page_table_peak_mb', unit='MB')

head = ('Benchmark (median of %s runs)' % sys.argv[2], 'Figure', 'Baseline', 'Ratio', 'Target', '')
widths = [max(len(r[i]) for r in rows + [head]) for i in range(6)]
def show(r):
    print('  '.join(c.ljust(w) if i == 0 else c.rjust(w) for i, (c, w) in enumerate(zip(r, widths))).rstrip())
show(head)
print('-' * (sum(widths) + 10))
for r in rows:
    show(r)
PY
