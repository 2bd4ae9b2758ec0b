#!/bin/sh
# The game talks to the machine only through src/platform: no SDL, stdio or C file functions, rand,
# time or getenv in the game folders.
src=${1:?source directory}
bad=$(grep -n -E '#include *[<"](SDL|cstdio|stdio\.h|ctime|time\.h|cstdlib|stdlib\.h|fstream|unistd\.h|fcntl\.h)|\b(rand|srand|getenv|fopen|time)\s*\(' \
  "$src"/shell "$src"/screen "$src"/world "$src"/items "$src"/route "$src"/citymap 2>/dev/null)
if [ -n "$bad" ]; then
  echo "game code reaches past the platform layer:"
  echo "$bad"
  exit 1
fi
echo "game folders use only the platform layer"
