#include "ui/game_state_lines.h"

#include <cstdlib>

#include "record/notation.h"
#include "ui/game_menu.h"
#include "ui/move_table.h"

namespace loa {

namespace {

// The moves of a line that the panel has room for.
constexpr std::size_t kLineMoves = 8;

std::string ColourName(Colour colour) {
  return colour == Colour::White ? "White" : "Black";
}

std::string MasterName(const MasterLevel& master) {
  for (const MasterMenuLevel& level : kMasterLevels) {
    if (level.moveTimeMs == master.moveTimeMs) return std::string(level.menuText);
  }
  return "Master";
}

// Hundredths of a logit as "+0.35"; and a win or a loss that the search sees, in moves.
std::string ValueText(const DepthReport& report) {
  if (report.pliesToEnd != 0) {
    const int moves = (std::abs(report.pliesToEnd) + 1) / 2;
    return (report.pliesToEnd > 0 ? "wins in " : "loses in ") + std::to_string(moves);
  }
  const int hundredths = std::abs(report.value);
  const std::string sign = report.value > 0 ? "+" : report.value < 0 ? "-" : "";
  const std::string fraction = std::to_string(hundredths % 100);
  return "value " + sign + std::to_string(hundredths / 100) + "." +
         (fraction.size() < 2 ? "0" : "") + fraction;
}

std::string LineText(const std::vector<Move>& line) {
  std::string text = "Best line:";
  for (std::size_t i = 0; i < line.size() && i < kLineMoves; ++i) {
    text += ' ';
    text += notation::MoveText(line[i]);
  }
  if (line.size() > kLineMoves) text += " ...";
  return text;
}

}  // namespace

std::string PlayerLine(const Game& game, Colour colour) {
  const std::string name = ColourName(colour) + ": ";
  if (game.IsHuman(colour)) return name + "person";
  const GameSettings& settings = game.Settings();
  if (settings.master.inForce) return name + MasterName(settings.master);
  return name + "computer, level " + std::to_string(settings.level);
}

std::vector<std::string> StateLinesOf(const Game& game, const std::optional<Thinking>& thinking) {
  std::vector<std::string> lines = {PlayerLine(game, Colour::White),
                                    PlayerLine(game, Colour::Black), FooterOf(game)};
  if (!thinking) return lines;
  lines.push_back(ColourName(thinking->mover) + " is thinking");
  if (!thinking->last) return lines;
  lines.push_back("Depth " + std::to_string(thinking->last->depth) + ", " +
                  ValueText(*thinking->last));
  lines.push_back(LineText(thinking->last->line));
  return lines;
}

}  // namespace loa
