#pragma once

#include "batch_args.h"
#include "batch_cli.h"
#include "wireframe_model.h"

#include <optional>
#include <string>

// What the module's C functions share (web_api.cpp, animation_api.cpp).
namespace spherion::web {

// The exit status and message of the last call, as the tool gives them.
extern batch::RunOutcome lastOutcome;

// The wireframe model every collision view shows, as the page hands over its file.
extern WireframeModel model;

// The core's texts from now on in the language ("ja", "en", a locale name), the page's
// Japanese texts filling in what the core's own table leaves out.
void useLanguage(const char* name);

// A text returned to JavaScript: it holds until the next call.
const char* keep(std::string text);

// The request of `--scenario -` with the messages in the language; nothing, and the tool's
// refusal in lastOutcome, when it cannot run.
std::optional<batch::BatchRequest> prepare(const char* scenario, const char* language);

} // namespace spherion::web
