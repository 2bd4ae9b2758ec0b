#!/bin/sh
# The game talks to the machine only through src/platform: no SDL, stdio or C file functions, rand,
# time or getenv in the game folders. And includes point down only, by these ranks (a folder may
# include its own files and those of a lower rank, never a peer's):
#   app 6 > shell 5 > items, citymap 4 > route 3 > world, screen 2 > game 1 > platform 0
src=${1:?source directory}
status=0
bad=$(grep -n -E '#include *[<"](SDL|cstdio|stdio\.h|ctime|time\.h|cstdlib|stdlib\.h|fstream|unistd\.h|fcntl\.h)|\b(rand|srand|getenv|fopen|time)\s*\(' \
  "$src"/shell "$src"/screen "$src"/world "$src"/items "$src"/route "$src"/citymap "$src"/game 2>/dev/null)
if [ -n "$bad" ]; then
  echo "game code reaches past the platform layer:"
  echo "$bad"
  status=1
fi
upward=$(grep -rn -E '#include *"[a-z_]+/' "$src" | awk '
  BEGIN { r["app"] = 6; r["shell"] = 5; r["items"] = 4; r["citymap"] = 4; r["route"] = 3
          r["world"] = 2; r["screen"] = 2; r["game"] = 1; r["platform"] = 0 }
  {
    n = split($1, p, "/"); from = p[n - 1]
    for (i = 1; i < n; ++i) if (p[i] == "platform") from = "platform"
    match($0, /#include *"[a-z_]+\//); to = substr($0, RSTART, RLENGTH); sub(/.*"/, "", to); sub(/\/$/, "", to)
    if (!(from in r) || !(to in r)) { print "unranked folder: " $0; next }
    if (from != to && r[to] >= r[from]) print $0
  }')
if [ -n "$upward" ]; then
  echo "includes that point up or sideways:"
  echo "$upward"
  status=1
fi
[ "$status" -eq 0 ] && echo "game folders use only the platform layer; every include points down"
exit $status
