/*
 * Parses the command line, then starts the game unless parsing returned an exit status.
 */
#include "app/game_app.hpp"
#include "app/options.hpp"

int main(int argc, char** argv) {
  zv::AppOptions options;
  if (const auto status = zv::ParseOptions(argc, argv, options)) return *status;
  return zv::RunGame(options);
}
