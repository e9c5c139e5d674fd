#pragma once
// The program's place on the desktop: one running instance per user, the
// close request that ends the session, and the help window.
#include <functional>
#include <string>
#include <string_view>

#include "platform/desktop.h"
#include "platform/host.h"

namespace tav {

// Claims the per-user instance named `key` ("taviolin"). True when this
// process is now the running instance: `activate` is then called, from the
// message loop, whenever a later start asks for it. False when another
// instance is running: it has been asked to activate itself, and this
// process should end (with status 0). A claim left behind by a crashed
// instance is taken over; when no claim can be made at all (no socket can
// be had) the process runs unguarded and this returns true.
bool claimSingleInstance(std::string_view key, std::function<void()> activate);
// Gives up the claim (the program ends).
void releaseSingleInstance();

// Installs `onCloseRequest` to be called from the message loop when the
// desktop session ends or the process receives SIGTERM, SIGHUP or SIGINT.
// It runs in whichever loop is running - a modal dialog's included, never
// in the middle of a long operation - so the program flushes its file and
// ends from there without returning into the dialog. An empty function
// removes the hook (the signals then end the loop with status 1).
void setCloseRequestHook(std::function<void()> onCloseRequest);

// Help topics: HTML files in `folder`, with `index.txt` listing one topic a
// line as "keyword<TAB>file.html" (keywords match without regard to case).
void setHelpFolder(const std::string& folder);
// The folder in use: the one set, else "help" beside the program, else the
// folder an install puts the topics in.
std::string helpFolder();
// Shows the topic of `keyword` in the help window (created on first use,
// owned by `owner`'s top-level window and closed with it, raised when it
// exists). False when the index or the topic's file is missing; the window
// then shows the list of topics.
bool openHelp(WindowHandle owner, std::string_view keyword);
// The topic the help window shows ("" when it is closed).
std::string helpTopicShown();
// Closes the help window, if open.
void closeHelp();

}  // namespace tav
