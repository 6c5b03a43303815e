#include "cli/match.h"

#include "cli/colour_names.h"
#include "cli/engine_process.h"
#include "engine/legal_moves.h"
#include "engine/playable.h"
#include "messages/printable.h"
#include "record/notation.h"

namespace loa::cli {

namespace {

std::string Failure(const EngineReply& reply, const std::string& command) {
  const std::string to = " to '" + command + "'";
  switch (reply.fault) {
    case ReplyFault::None:
      return "answered '? " + messages::Printable(reply.text) + "'" + to;
    case ReplyFault::NotAnAnswer:
      return "sent '" + messages::Printable(reply.text) + "', not an answer of the protocol," + to;
    case ReplyFault::WrongId:
      return "answered '" + messages::Printable(reply.text) + "' with the wrong id" + to;
    case ReplyFault::TooLong:
      return "sent more than " + std::to_string(EngineProcess::kMaxAnswerBytes >> 20) +
             " MiB without completing an answer" + to;
    case ReplyFault::TimedOut:
      return "gave no complete answer" + to + " within the move timeout";
    case ReplyFault::Ended:
    case ReplyFault::Interrupted:
      break;
  }
  return "died or closed its output at '" + command + "'";
}

class Referee {
 public:
  Referee(EngineLink& white, EngineLink& black, const StartLayout& start)
      : engines_{&white, &black}, start_(start) {
    SetupPosition(position_, start.layout);
    game_.positions.push_back(start.layout);
  }

  RefereedGame Play(std::span<const Move> opening, int moveCap) {
    for (const Colour colour : {Colour::White, Colour::Black}) {
      if (!Tell(colour, "new " + std::string(start_.cliName))) return game_;
    }
    Colour side = Colour::White;
    for (const Move& move : opening) {
      if (game_.moves == moveCap) return Ended(GameEnd::MoveCap, std::nullopt);
      PlayOnBoard(move);
      for (const Colour colour : {Colour::White, Colour::Black}) {
        if (!Tell(colour, PlayCommand(side, move))) return game_;
      }
      side = Opponent(side);
    }
    for (; game_.moves < moveCap; side = Opponent(side)) {
      if (LegalMoves(position_, side).empty()) return Ended(GameEnd::NoLegalMove, std::nullopt);
      const std::optional<Move> move = AskMove(side);
      if (!move) return game_;
      if (const std::optional<Colour> winner = Winner(position_, Opponent(side))) {
        return Ended(GameEnd::Connected, winner);
      }
      if (!Tell(Opponent(side), PlayCommand(side, *move))) return game_;
    }
    return Ended(GameEnd::MoveCap, std::nullopt);
  }

 private:
  RefereedGame& Ended(GameEnd end, std::optional<Colour> winner) {
    game_.end = end;
    game_.winner = winner;
    return game_;
  }

  void Forfeit(Colour loser, const std::string& reason) {
    Ended(GameEnd::Forfeit, Opponent(loser));
    game_.reason = reason;
  }

  EngineLink& EngineOf(Colour colour) { return *engines_[IndexOf(colour)]; }

  bool Tell(Colour colour, const std::string& command) {
    const EngineReply reply = EngineOf(colour).Ask(command);
    if (!reply.ok) Failed(colour, reply, command);
    return reply.ok;
  }

  // An interrupted match ends the game unplayed; any other failure forfeits it.
  void Failed(Colour colour, const EngineReply& reply, const std::string& command) {
    if (reply.fault == ReplyFault::Interrupted) {
      Ended(GameEnd::Interrupted, std::nullopt);
    } else {
      Forfeit(colour, Failure(reply, command));
      game_.lostOnTime = reply.fault == ReplyFault::TimedOut;
    }
  }

  // The mover's answer, played on the referee's board; nothing after a forfeit.
  std::optional<Move> AskMove(Colour side) {
    const std::string command = "genmove " + std::string(ColourName(side));
    const EngineReply reply = EngineOf(side).Ask(command);
    if (!reply.ok) {
      Failed(side, reply, command);
      return std::nullopt;
    }
    const std::optional<notation::WrittenMove> written = notation::ReadMove(reply.text);
    const std::optional<Move> move =
        written ? FindMove(position_, side, written->from, written->to) : std::nullopt;
    if (!move) {
      Forfeit(side, "played '" + messages::Printable(reply.text) + "', not a legal move");
      return std::nullopt;
    }
    PlayOnBoard(*move);
    return move;
  }

  void PlayOnBoard(const Move& move) {
    loa::Play(position_, move, kCellsOnly);
    ++game_.moves;
    game_.positions.push_back(LayoutOf(position_));
  }

  static std::string PlayCommand(Colour side, const Move& move) {
    return "play " + std::string(ColourName(side)) + " " + notation::MoveText(move);
  }

  EngineLink* engines_[2];
  const StartLayout& start_;
  Position position_{};
  RefereedGame game_{GameEnd::MoveCap, std::nullopt, 0, "", false, {}};
};

}  // namespace

RefereedGame RefereeGame(EngineLink& white, EngineLink& black, const StartLayout& start,
                         std::span<const Move> opening, int moveCap) {
  return Referee(white, black, start).Play(opening, moveCap);
}

}  // namespace loa::cli
