#!/bin/sh
# The game talks to the machine only through src/platform: no SDL, stdio or C file functions, rand,
# time or getenv in the game folders. And includes point down only, by these ranks (a folder may
# include its own files and those of a lower rank, never a peer's), the ranks of docs/architecture.md:
#   app 11 > shell 10 > items, citymap 9 > route 8 > world, screen 7 > game 6 > the platform's rooms:
#   platform/startup 5 > the backends platform/window, browser, headless, terminal 4 > platform/script 3
#   > platform/machine 2 > platform/drawing, speech, printing, sound 1 > platform 0 (its top folder)
# A backend is chosen by the program's start-up alone: nothing else includes a backend's header. Every
# quoted include names its file from src/ ("folder/file.h"): a relative one ("../x/y.h", "./y.h",
# "y.h") would slip past the ranks.
src=${1:?source directory}
status=0
bad=$(grep -n -E '#include *[<"](SDL|cstdio|stdio\.h|ctime|time\.h|cstdlib|stdlib\.h|fstream|unistd\.h|fcntl\.h)|\b(rand|srand|getenv|fopen|time)\s*\(' \
  "$src"/shell "$src"/screen "$src"/world "$src"/items "$src"/route "$src"/citymap "$src"/game 2>/dev/null)
if [ -n "$bad" ]; then
  echo "game code reaches past the platform layer:"
  echo "$bad"
  status=1
fi
relative=$(grep -rn -E '#include *"' "$src" | grep -v -E '#include *"[a-z_]+/[a-z_/]*[a-z_0-9]+\.[a-z]+"')
if [ -n "$relative" ]; then
  echo "includes that do not name their file from src/:"
  echo "$relative"
  status=1
fi
upward=$(grep -rn -E '#include *"[a-z_]+/' "$src" | awk '
  BEGIN { r["app"] = 11; r["shell"] = 10; r["items"] = 9; r["citymap"] = 9; r["route"] = 8
          r["world"] = 7; r["screen"] = 7; r["game"] = 6
          r["platform/startup"] = 5
          r["platform/window"] = 4; r["platform/browser"] = 4; r["platform/headless"] = 4; r["platform/terminal"] = 4
          r["platform/script"] = 3; r["platform/machine"] = 2
          r["platform/drawing"] = 1; r["platform/speech"] = 1; r["platform/printing"] = 1; r["platform/sound"] = 1
          r["platform"] = 0
          backend["platform/window"] = backend["platform/browser"] = backend["platform/headless"] = 1
          backend["platform/terminal"] = 1 }
  {
    split($0, at, ":"); n = split(at[1], p, "/")
    from = p[n - 1]
    if (n > 2 && p[n - 2] == "platform") from = "platform/" p[n - 1]
    match($0, /#include *"[a-z_\/]+\//); to = substr($0, RSTART, RLENGTH); sub(/.*"/, "", to); sub(/\/$/, "", to)
    if (!(from in r) || !(to in r)) { print "unranked folder: " $0; next }
    if (from != to && r[to] >= r[from]) print $0
    else if (from != to && (to in backend) && from != "platform/startup") print "not the start-up, yet chooses a backend: " $0
  }')
if [ -n "$upward" ]; then
  echo "includes that point up or sideways:"
  echo "$upward"
  status=1
fi
[ "$status" -eq 0 ] && echo "game folders use only the platform layer; every include points down"
exit $status
