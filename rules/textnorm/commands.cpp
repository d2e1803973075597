// In-text commands: a backquote, then the command, up to a blank or a punctuation mark.
#include "rules/textnorm/recognisers.h"

namespace tavorin::textnorm {
namespace {

// `ophn1 writes the transcription; `oau0 makes no audio.
Rule command_flags(Mark command, Mark end) {
    Char selector;
    const auto is_flag = [&](std::string_view name) {
        return inp.spans(command, end, 'o' >> lit(name) >> the(selector, chars("01")));
    };
    if (is_flag("phn")) {
        switches.transcription_flag = selector.is('1');
    } else if (is_flag("au")) {
        switches.text_cmd_flag = selector.is('0');
    } else {
        return fail;
    }
    return ok;
}

}  // namespace

Rule annotation_reader(Mark from, Out<Mark> to) {
    Mark command;
    if (!inp.after(from).is('`')) return fail;
    if (!inp.after(from, '`' >> at(command) >> no(chars("[`")) >> many(!(blank | punct)) >> at(to)))
        return fail;
    if (!command_flags(command, to)) end_recogniser_spelled(from, to);
    return ok;
}

Rule user_dict_run_rule(Mark /*from*/, Mark /*to*/) { return fail; }

}  // namespace tavorin::textnorm
