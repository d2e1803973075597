// What the rules need from the host's side. All of it is defined in engine/.
#pragma once

#include "rules/notation/notation.h"

namespace tavorin {

// Binds "wordsin", "sprout" and "errorout" to the host links; `reset_links` frees the links.
bool link_logical_files();
void reset_links();

void set_status_from_rules(int status);

// Tells the host how many characters of its text have been passed since the last report.
void send_position(int advance);

// Queues a label of up to four characters for the moment that the audio reaches `time`.
bool phone_label_event(std::string_view label, double time);

}  // namespace tavorin
