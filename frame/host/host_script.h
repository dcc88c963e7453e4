#pragma once
// korva-host's script run inside a library: a scripted driver plays the host's text script on
// the library's screens, the error form reports each error it shows to that script, and what the
// screens print or hand to the desktop (text-page jobs, reports, opened and printed files) is
// written as files under the host's output folder and named in the transcript. Each transcript
// line goes to the host as it is written.
#include <string>

namespace korva {

// The host's receiver of transcript lines (a C function: it crosses the library boundary).
using HostTranscriptSink = void (*)(const char* line, void* context);

// Reads `script` and installs the driver and the outputs. Returns "" when the script was read,
// else the reason (nothing is installed then). A run already begun is ended first.
std::string BeginHostScript(const std::string& script, const std::string& outputDir, HostTranscriptSink sink,
                            void* context);

// Adds a line to the transcript of the run begun (what an entry point without a screen hands
// back, such as a point of sale's coupon tape); nothing when no run was begun.
void NoteHostScript(const std::string& line);

// Plays the steps the screens left, checks that the whole script was used, and uninstalls the
// driver and the outputs. Returns "" when the script ran to its end with nothing unexpected,
// else the failure (which names the step).
std::string EndHostScript();

}  // namespace korva
