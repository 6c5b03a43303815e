#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/position.h"
#include "record/game_record.h"

// Lines of Action games in the Smart Game Format: FF[4], GM[9], SZ[8]. Squares are
// written in the players' notation ("c8"), both in moves ("W[c8-c6]", a capture
// "W[c8:c6]") and in the setup properties AB, AW and AE.
namespace loa::sgf {

enum class Problem {
  None,
  Syntax,       // the text is not SGF at all
  WrongGame,    // GM names another game
  WrongSize,    // SZ names another board
  OtherRules,   // SU names a variant with rules of its own, Parachute or Gemma
  BadSetup,     // an unreadable square, colour or setup name, a square set up twice, or
                // more than 16 pieces of one colour
  BadMove,      // an unreadable move, or a node with more than one
  IllegalMove,  // a move that the rules do not allow on the board it is played on
  TooLarge,     // more positions than file_io::kMaxPositions, or a main line too long
};

struct Game {
  Problem problem = Problem::None;
  // On a problem, a phrase that says where, "line 3: ..." or "node 7: ...", the root
  // being node 1 and the nodes counted along the main line; in a game tree after the
  // first, "game 2, node 7: ...".
  std::string message;
  GameRecord record;      // no position on a problem
  std::string otherGame;  // on WrongGame, the value of the GM that names the other game
};

// The games of the collection, one per game tree, each the positions of the tree's main
// line and named by its root's GN; a UTF-8 byte-order mark before the text is skipped.
// Each root's board starts as its SU names it: empty under SU[Custom], the published start
// under SU[Standard] or SU[Scrambled-eggs] (black on the top and bottom rows,
// published::kStandard and kScrambledEggs), and without SU the standard start, except in
// a root that gives the whole board: one that clears nothing and either names this
// program in AP, as the files it wrote before it named setups do, or places 12 pieces of
// each colour, which starts empty; the board then takes the root's setup. Each root's
// game information (PB, PW, RE, DT, EV) is kept with its game. Every
// later node that holds setup properties (AB, AW, AE, PL) adds the position they make,
// every node with a move adds the position after it, and a node with neither (a comment,
// say) adds nothing; a resignation, B[resign] or W[resign], ends the tree's main line and
// is kept in the game information.
// The side to move at a position is the PL of the setup that made it, else the colour of
// the move made from it, else the other colour after a move; at a root without either,
// black, the first player of the published convention. Moves are checked
// for the colour that their node names; colours need not alternate. A node's value V (a
// real number, positive where black stands better, as FF[4] has it) and comment C become
// the note of the last position that the node adds; a V that is no number is left out.
// Properties of other kinds are ignored.
Game ReadSgf(std::string_view text);

// The record as a collection of one game tree per game, each named by GN where the game
// has a name, with the game information it has: its first position as the root's setup,
// SU[Standard] or SU[Scrambled-eggs] where it is that start, else SU[Custom] and the
// pieces; each later position that a move led to as a node of that move; any other as a
// setup node of the squares that changed; a resignation as the last node. A
// setup node's PL names the colour of the move that follows it; where a setup follows,
// or nothing, the side that the history gives it, as it passes the turn at every step,
// the game's first side to move at the root. A position's note is written on its node:
// the value as V in logits, two decimals, and the comment as C. Reading the text back
// gives the same games, positions, moves, sides to move and notes (values in whole
// hundredths). The record must hold a position.
std::string FormatSgf(const GameRecord& game);

}  // namespace loa::sgf
