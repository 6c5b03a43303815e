#include "cli/options.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "cli/colour_names.h"
#include "cli/command_usage.h"
#include "messages/printable.h"

namespace loa::cli {

const std::string_view kVersion = LOA_VERSION;

int UsageError(const std::string& message) {
  std::cerr << "loa-cli: " << message << '\n';
  return kUsageError;
}

bool Refuse(const std::string& message) {
  UsageError(message);
  return false;
}

bool ReadWholeNumber(std::string_view option, std::string_view text, long long low, long long high,
                     long long& value) {
  const std::optional<long long> number = ParseInteger(text, low, high);
  if (!number) {
    return Refuse(std::string(option) + " takes a whole number from " + std::to_string(low) +
                  " to " + std::to_string(high) + ", not '" + messages::Printable(text) + "'");
  }
  value = *number;
  return true;
}

const StartLayout* ReadLayoutName(std::string_view name) {
  const StartLayout* start = FindStartLayout(name);
  if (start == nullptr) Refuse("unknown layout '" + std::string(name) + "'; try --help");
  return start;
}

namespace {

// A word of a command's arguments, or an option with its value, as GNU programs read them.
struct Word {
  enum class Kind { Argument, Option, Help, Unknown, MissingValue, UnwantedValue };
  Kind kind;
  std::string_view text;  // the argument, or the option's name
  std::string_view value = {};
  const Option* option = nullptr;
};

const Option* FindOption(std::span<const Option> options, std::string_view name) {
  for (const Option& option : options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// The option at args[at], its value taken from the next word when it needs one that its
// own word does not give; at then stands at the last word taken.
Word OptionWord(std::span<const std::string_view> args, std::size_t& at,
                std::span<const Option> options) {
  const std::string_view arg = args[at];
  const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
  const std::string_view name = arg.substr(0, equals);
  const Option* option = FindOption(options, name);
  if (option == nullptr) return {Word::Kind::Unknown, name};
  if (equals != std::string_view::npos) {
    const Word::Kind kind = option->flag ? Word::Kind::UnwantedValue : Word::Kind::Option;
    return {kind, name, arg.substr(equals + 1), option};
  }
  if (option->flag) return {Word::Kind::Option, name, {}, option};
  if (at + 1 == args.size()) return {Word::Kind::MissingValue, name};
  return {Word::Kind::Option, name, args[++at], option};
}

std::vector<Word> WordsOf(std::span<const std::string_view> args, std::span<const Option> options) {
  std::vector<Word> words;
  bool optionsEnded = false;
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string_view arg = args[at];
    if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
      words.push_back({Word::Kind::Argument, arg});
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-h" || arg == "--help") {
      words.push_back({Word::Kind::Help, arg});
    } else {
      words.push_back(OptionWord(args, at, options));
    }
  }
  return words;
}

bool Take(std::string_view command, const Word& word,
          const std::function<bool(std::string_view)>& onArgument) {
  const std::string name = messages::Printable(word.text);
  switch (word.kind) {
    case Word::Kind::Argument:
      return onArgument(word.text);
    case Word::Kind::Option:
      return word.option->read(word.value);
    case Word::Kind::Unknown:
      return Refuse("unknown option '" + name + "' for " + std::string(command));
    case Word::Kind::MissingValue:
      return Refuse("option " + name + " needs a value");
    case Word::Kind::UnwantedValue:
      return Refuse("option " + name + " takes no value");
    case Word::Kind::Help:
      break;
  }
  return true;
}

}  // namespace

std::optional<int> ReadThreadCount(std::string_view text) {
  const std::optional<long long> threads = ParseInteger(text, 1, kMaxThreads);
  if (!threads) {
    Refuse("--threads takes a thread count from 1 to " + std::to_string(kMaxThreads) + ", not '" +
           std::string(text) + "'");
    return std::nullopt;
  }
  return static_cast<int>(*threads);
}

std::optional<Colour> ReadSideName(std::string_view option, std::string_view name) {
  const std::optional<Colour> colour = ColourOfName(name);
  if (!colour)
    Refuse(std::string(option) + " takes white or black, not '" + std::string(name) + "'");
  return colour;
}

int StatusOf(Arguments read) {
  return read == Arguments::HelpShown ? 0 : kUsageError;
}

Arguments ReadArguments(std::string_view command, std::span<const std::string_view> args,
                        std::span<const Option> options,
                        const std::function<bool(std::string_view)>& onArgument) {
  const std::vector<Word> words = WordsOf(args, options);
  if (std::any_of(words.begin(), words.end(),
                  [](const Word& word) { return word.kind == Word::Kind::Help; })) {
    PrintUsage(command);
    return Arguments::HelpShown;
  }
  for (const Word& word : words) {
    if (!Take(command, word, onArgument)) return Arguments::Refused;
  }
  return Arguments::Taken;
}

Arguments ReadOptions(std::string_view command, std::span<const std::string_view> args,
                      std::span<const Option> options) {
  return ReadArguments(command, args, options, [](std::string_view argument) {
    return Refuse("unexpected argument '" + messages::Printable(argument) + "'");
  });
}

}  // namespace loa::cli
