// In-text commands: a backquote, the command, and a blank or a punctuation mark after it. docs/commands.md
// lists them all.
#pragma once

#include <span>
#include <string_view>

#include "rules/textnorm/recognisers.h"

namespace tavorin::textnorm {

constexpr char command_opener = '`';
constexpr char command_closer = ' ';

// What the last voice commands read: the number, and the pitch midline it made.
struct CommandState {
    int command_number = 0;
    double midline_value = 0;
};
inline RuleGlobals<CommandState> command_state;

// A stored voice: its name and the voice commands that make it.
struct StoredVoice {
    std::string_view name, settings;
};
extern const std::span<const StoredVoice> stored_voices;

// The handlers behind "`v": voice settings. Gives false if no handler takes the command.
Rule annotation_command(Mark from, Mark cmd, Mark end);

// A stored voice named by the command from `from` to `end`, "`vorin".
Rule voice_preset(Mark from, Mark end);

// The command's text ends at the mark: before a blank or a punctuation mark, or at the end of the text.
bool command_end_test(Mark p);

// The digits between the marks as a number, which stops growing at 32767.
int read_command_number(Mark from, Mark to);

}  // namespace tavorin::textnorm
