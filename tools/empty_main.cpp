// The yardstick for a headless start in tools/bench.sh: a program that does nothing, linked to the
// same libraries as the game, so that what the loader costs is in both.
int main() { return 0; }
