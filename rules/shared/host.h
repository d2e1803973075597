// What the rules need from the host's side. All of it is defined in engine/.
#pragma once

#include <span>

#include "rules/notation/notation.h"

namespace tavorin {

// Binds "wordsin", "sprout" and "errorout" to the host links; `reset_links` frees the links.
bool link_logical_files();
void reset_links();

// The host's current user dictionary. `user_dict_apply` puts the translation of the characters between the
// marks in their place, if that volume has them as a key; `user_dict_restore_key` puts back the characters
// that the volume's last lookup replaced.
bool user_dict_apply(int volume, Mark from, Mark to);
bool user_dict_restore_key(int volume, Mark from, Mark to);

// Which volume of the user dictionary is asked for a stretch of text ("Tavorin speaks"), for a word, and
// for a letter run ("ASAP"). Set when the rules start.
struct UserDictVolumes {
    int text_volume = 0, word_volume = 0, run_volume = 0;
};
inline RuleGlobals<UserDictVolumes> user_dict_volumes;

// The user dictionaries' keys are made of the characters of the stream of this name. False if it has none.
bool select_user_dict_key_stream(const char* stream_name);

void set_status_from_rules(int status);

// Tells the host how many characters of its text have been passed since the last report.
void send_position(int advance);

// Queues a label of up to four characters for the moment that the audio reaches `time`.
bool phone_label_event(std::string_view label, double time);

// What the module says of itself when it is registered. A text is the characters of `inp` between two marks.
// Each call is false when the declaration was refused.
class Registration {
public:
    virtual bool declare_module(double language_code, double version, Mark from, Mark to,
                                std::span<const int, 5> voice_references) = 0;
    virtual bool declare_voice(double language_code, int number, Mark from, Mark to,
                               std::span<const int, 8> values) = 0;
    virtual bool declare_voice_reference(int ref1, Mark from, Mark to, std::span<const int, 8> values,
                                         int ref2, int ref3) = 0;

protected:
    ~Registration() = default;
};

}  // namespace tavorin
